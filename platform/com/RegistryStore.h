// Our registry store: keys with named text values, kept in one text file.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::com {

// The file the store lives in: $TARNVALE_COM_REGISTRY when set, else "ComRegistry.ini" beside
// the running executable (the program folder).
QString RegistryPath();

// A control's registration takes about 2 KB of the store, so this holds a thousand of them, and
// also one value of the registry's largest standard size (1 MB) with every character escaped.
// A larger store is refused, read or written.
constexpr qint64 RegistryStoreMaxBytes = qint64(4) << 20;

// Keys are paths with "\" between parts, compared without regard to letter case as the
// registry does; the value named "" is the key's default value.
class RegistryStore {
public:
    explicit RegistryStore(QString path = RegistryPath());

    // A missing file is an empty store. False when the file exists but cannot be read, is not a
    // regular file (a link to a missing file included) or is larger than RegistryStoreMaxBytes.
    bool Load();
    // Writes the whole store at once (a temporary file renamed over the old one); false, and
    // nothing written, when it would be larger than RegistryStoreMaxBytes or something other
    // than a file (a link to a missing file included) stands in its place.
    bool Save() const;
    // Why the last Load or Save failed, in words that follow "the file": "is a folder, not a
    // file", "is larger than its bound of 4 MB" and so on; empty after a success.
    const QString& Problem() const { return problem_; }

    std::optional<QString> Value(const QString& key, const QString& name = {}) const;
    void SetValue(const QString& key, const QString& name, const QString& value);
    bool HasKey(const QString& key) const;
    // Removes the key and every key under it; false when there was none.
    bool RemoveTree(const QString& key);
    QStringList Keys() const;

    const QString& Path() const { return path_; }

private:
    struct Key {
        QString name;                  // as first written
        QMap<QString, QString> values; // value name -> text
    };
    QString path_;
    QMap<QString, Key> keys_; // lower-case path -> key
    QStringList changed_;     // lower-case paths set or removed since the load
    mutable QString problem_;
};

// "registry store S: the file P": the store's file as the user would look for it, and its Problem().
QString StoreProblemText(const RegistryStore& store);

// For tests: saving fails when it would change a key under this prefix (empty: never).
void SetRegistryWriteFailurePrefix(const QString& prefix);

} // namespace platform::com
