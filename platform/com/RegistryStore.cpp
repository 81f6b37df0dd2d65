// Reading and writing the registry store file.
#include "platform/com/RegistryStore.h"

#include "platform/files/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace platform::com {

namespace {

// Keeps registry keys and their text values in memory and moves them to and from a line-based
// UTF-8 file. Load fills the map from "[key]" and "name=value" lines, look-ups and edits touch the
// map alone, and Save writes the whole map back. Keys are found by their lower-case path, while
// the spelling first given is the one written out. Edits note their paths in changed_, which Save
// compares with a process-wide failure prefix before it opens the file.
QString& FailurePrefix() {
    static QString prefix;
    return prefix;
}

QString ExecutableDir() {
    char buf[4096];
    // readlink adds no terminator, so one byte of the buffer is held back for it. When the link
    // cannot be read, the current folder stands in.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return QStringLiteral(".");
    buf[n] = '\0';
    return QFileInfo(QString::fromLocal8Bit(buf)).absolutePath();
}

// Backslash, CR and LF are escaped in names and values alike. A value name also escapes "=", which
// ends it on its line, and whatever would make its line read as something else: a leading ";"
// (a comment) or "[" (a key), and "@" alone (the default value's name).
QString Escape(const QString& s, bool name) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else if (name && c == u'=') out += QStringLiteral("\\e");
        else out += c;
    }
    if (name && (s.startsWith(u';') || s.startsWith(u'[') || s == QStringLiteral("@"))) out.prepend(u'\\');
    return out;
}

// One pass, so that an escaped backslash is never read again as the start of an escape.
QString Unescape(const QString& s, bool name) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar n = s[++i];
            out += n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : name && n == u'e' ? QChar(u'=') : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

QString BoundText() { return QStringLiteral("its bound of %1 MB").arg(RegistryStoreMaxBytes >> 20); }

} // namespace

QString RegistryPath() {
    const QByteArray env = qgetenv("TARNVALE_COM_REGISTRY");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return ExecutableDir() + QStringLiteral("/ComRegistry.ini");
}

QString StoreProblemText(const RegistryStore& store) {
    return QStringLiteral("registry store %1: the file %2")
        .arg(QDir::toNativeSeparators(QFileInfo(store.Path()).absoluteFilePath()), store.Problem());
}

// Lower-cased because the paths in changed_ are, and Save compares them letter for letter.
void SetRegistryWriteFailurePrefix(const QString& prefix) { FailurePrefix() = prefix.toLower(); }

RegistryStore::RegistryStore(QString path) : path_(std::move(path)) {}

bool RegistryStore::Load() {
    keys_.clear();
    changed_.clear();
    using files::FileRefusal;
    FileRefusal refusal = FileRefusal::None;
    problem_.clear();
    std::optional<QByteArray> bytes = files::ReadRegularFile(path_, RegistryStoreMaxBytes, refusal);
    if (!bytes) {
        // No store yet is an empty one; a link to a missing file is not, or the next save would
        // make a store wherever it points.
        if (refusal == FileRefusal::Missing || refusal == FileRefusal::MissingFolder) return true;
        problem_ = refusal == FileRefusal::TooLarge ? QStringLiteral("is larger than ") + BoundText()
                                                    : files::RefusalWords(refusal);
        return false;
    }
    // Read as text: carriage returns go, a UTF-8 byte order mark is passed over.
    bytes->replace('\r', QByteArray());
    if (bytes->startsWith("\xEF\xBB\xBF")) bytes->remove(0, 3);
    const QString text = QString::fromUtf8(*bytes);
    bytes.reset();
    Key* current = nullptr;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), at);
        if (end < 0) end = text.size();
        const QString line = text.mid(at, end - at);
        at = end + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2);
            Key& k = keys_[name.toLower()];
            if (k.name.isEmpty()) k.name = name;
            current = &k;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq < 0) continue; // stray lines are not ours; skip them
        QString name = line.left(eq);
        name = name == QStringLiteral("@") ? QString() : Unescape(name, true);
        current->values[name] = Unescape(line.mid(eq + 1), false);
    }
    return true;
}

bool RegistryStore::Save() const {
    problem_.clear();
    const QString& prefix = FailurePrefix();
    if (!prefix.isEmpty())
        for (const QString& k : changed_)
            if (k.startsWith(prefix)) {
                problem_ = QStringLiteral("cannot be written (a test refuses it)");
                return false;
            }
    QString text = QStringLiteral("; COM registry store: classes, program ids and type libraries\n");
    for (const Key& k : keys_) {
        text += QLatin1Char('[') + k.name + QStringLiteral("]\n");
        for (auto v = k.values.cbegin(); v != k.values.cend(); ++v)
            text += (v.key().isEmpty() ? QStringLiteral("@") : Escape(v.key(), true)) + QLatin1Char('=') +
                    Escape(v.value(), false) + QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > RegistryStoreMaxBytes) {
        problem_ = QStringLiteral("would be larger than ") + BoundText();
        return false;
    }
    // Never through a link to a missing file: the store would appear wherever it points.
    if (const files::FileRefusal refusal = files::CheckWriteTarget(path_); refusal != files::FileRefusal::None) {
        problem_ = files::RefusalWords(refusal);
        return false;
    }
    QSaveFile f(path_);
    const auto failed = [this, &f] {
        problem_ = QStringLiteral("cannot be written: ") + f.errorString();
        return false;
    };
    if (!f.open(QIODevice::WriteOnly)) return failed();
    if (f.write(bytes) != bytes.size()) {
        failed();
        f.cancelWriting();
        return false;
    }
    return f.commit() || failed();
}

// Letter case counts in the value name, though not in the key. An empty text that is present comes
// back as an empty string, not as nullopt.
std::optional<QString> RegistryStore::Value(const QString& key, const QString& name) const {
    const auto k = keys_.constFind(key.toLower());
    if (k == keys_.cend()) return std::nullopt;
    const auto v = k->values.constFind(name);
    if (v == k->values.cend()) return std::nullopt;
    return *v;
}

void RegistryStore::SetValue(const QString& key, const QString& name, const QString& value) {
    Key& k = keys_[key.toLower()];
    if (k.name.isEmpty()) k.name = key;
    k.values[name] = value;
    changed_ << key.toLower();
}

bool RegistryStore::HasKey(const QString& key) const { return keys_.contains(key.toLower()); }

bool RegistryStore::RemoveTree(const QString& key) {
    const QString lower = key.toLower();
    const QString below = lower + u'\\';
    bool any = false;
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (it.key() == lower || it.key().startsWith(below)) {
            changed_ << it.key();
            it = keys_.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

QStringList RegistryStore::Keys() const {
    QStringList out;
    for (const Key& k : keys_) out << k.name;
    return out;
}

} // namespace platform::com
