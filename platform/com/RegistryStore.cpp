// Reading and writing the registry store file.
#include "platform/com/RegistryStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <unistd.h>

namespace platform::com {

namespace {

QString& FailurePrefix() {
    static QString prefix;
    return prefix;
}

QString ExecutableDir() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return QStringLiteral(".");
    buf[n] = '\0';
    return QFileInfo(QString::fromLocal8Bit(buf)).absolutePath();
}

QString Escape(const QString& s) {
    QString out;
    for (QChar c : s) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else out += c;
    }
    return out;
}

QString Unescape(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar n = s[++i];
            out += n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Value names are written escaped too, with "=" kept out of them.
QString EscapeName(const QString& s) {
    return Escape(s).replace(u'=', QStringLiteral("\\e"));
}

QString UnescapeName(const QString& s) {
    QString t = s;
    t.replace(QStringLiteral("\\e"), QStringLiteral("="));
    return Unescape(t);
}

} // namespace

QString RegistryPath() {
    const QByteArray env = qgetenv("TARNVALE_COM_REGISTRY");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return ExecutableDir() + QStringLiteral("/ComRegistry.ini");
}

void SetRegistryWriteFailurePrefix(const QString& prefix) { FailurePrefix() = prefix.toLower(); }

RegistryStore::RegistryStore(QString path) : path_(std::move(path)) {}

bool RegistryStore::Load() {
    keys_.clear();
    changed_.clear();
    QFile f(path_);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    Key* current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2);
            Key& k = keys_[name.toLower()];
            if (k.name.isEmpty()) k.name = name;
            current = &k;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq < 0) continue; // stray lines are not ours; skip them
        QString name = line.left(eq);
        name = name == QStringLiteral("@") ? QString() : UnescapeName(name);
        current->values[name] = Unescape(line.mid(eq + 1));
    }
    return true;
}

bool RegistryStore::Save() const {
    const QString& prefix = FailurePrefix();
    if (!prefix.isEmpty())
        for (const QString& k : changed_)
            if (k.startsWith(prefix)) return false;
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    out << "; COM registry store: classes, program ids and type libraries\n";
    for (const Key& k : keys_) {
        out << '[' << k.name << "]\n";
        for (auto v = k.values.cbegin(); v != k.values.cend(); ++v)
            out << (v.key().isEmpty() ? QStringLiteral("@") : EscapeName(v.key())) << '='
                << Escape(v.value()) << '\n';
    }
    out.flush();
    return f.commit();
}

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
