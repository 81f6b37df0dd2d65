// The shape text grammar, shared by the file and the ShapeString readers, which differ only in
// how they report a failure and whether they pass over unknown item lines.
#include "hotarea/ShapeParser.h"

#include "platform/files/RegularFile.h"
#include "platform/text/Cp1252.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace quarn {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Line sources: a missing size or count line reads as empty, a missing item line ends the text.
class LineSource {
public:
    virtual ~LineSource() = default;
    virtual bool Next(std::string& line) = 0;
};

// Cuts lines as NextShapeToken does, walking an offset so a long text is not copied per line.
class StringLines : public LineSource {
public:
    explicit StringLines(std::string text) : text_(std::move(text)) {}
    bool Next(std::string& line) override {
        if (at_ >= text_.size()) return false;
        const std::size_t slash = text_.find('/', at_);
        const std::size_t end = slash == std::string::npos ? text_.size() : slash;
        line.assign(text_, at_, end - at_);
        at_ = slash == std::string::npos ? text_.size() : slash + 1;
        return true;
    }

private:
    std::string text_;
    std::size_t at_ = 0;
};

// Lines of a file, read up to a budget: a file that grows past it while it is read runs out
// there, and Overrun says so.
class FileLines : public LineSource {
public:
    FileLines(std::FILE* f, std::size_t budget) : f_(f), left_(budget) {}
    bool Next(std::string& line) override {
        line.clear();
        int c = Get();
        if (c == EOF) return false;
        while (c != EOF && c != '\n') {
            line += static_cast<char>(c);
            c = Get();
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
    bool Overrun() const { return overrun_; }

private:
    int Get() {
        if (left_ == 0) {
            overrun_ = overrun_ || std::fgetc(f_) != EOF;
            return EOF;
        }
        const int c = std::fgetc(f_);
        if (c != EOF) --left_;
        return c;
    }
    std::FILE* f_;
    std::size_t left_;
    bool overrun_ = false;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A shape file open, with its size when it was opened.
struct ShapeFile {
    FilePtr file;
    qint64 size = 0;
};

// Opened for reading and writing, as the reader always did: a file that cannot be written
// (a read-only one) counts as one that cannot be opened, and so does anything but a file.
ShapeFile OpenShapeFile(const QString& path) {
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0 || (st.st_mode & 0222) == 0) return {};
    platform::files::RegularFile regular(path, platform::files::RegularFile::Access::ReadWrite);
    if (!regular.IsOpen()) return {};
    const qint64 size = regular.Size();
    const int fd = regular.Release();
    FilePtr file(fdopen(fd, "r+"));
    if (!file) {
        close(fd);
        return {};
    }
    return {std::move(file), size};
}

bool IsHeader(const std::string& line) {
    static const char* const kHeaders[] = {"Shape-Editor File for PICTURE", "Shape-Editor File for BUTTON"};
    for (const char* h : kHeaders) {
        const std::string_view hv(h);
        if (line.size() != hv.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < hv.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(line[i])) ==
                   std::tolower(static_cast<unsigned char>(hv[i]));
        if (same) return true;
    }
    return false;
}

// The count line: a leading decimal integer as atoi reads it, 0 without one.
std::int64_t ReadCount(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || (line[i] >= '\t' && line[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    std::int64_t v = 0;
    for (; i < line.size() && IsDigit(line[i]); ++i)
        if (v <= std::numeric_limits<std::int32_t>::max()) v = v * 10 + (line[i] - '0');
    if (v > std::numeric_limits<std::int32_t>::max()) v = std::numeric_limits<std::int32_t>::max();
    return negative ? -v : v;
}

constexpr std::string_view kPairCharacters = "0123456789(), \n";

// The first position from which every character to the end may stand in a pair: a pair read
// from an earlier position fails. Found once per line, so reading n points stays linear.
std::size_t PairsAllowedFrom(std::string_view text) {
    const std::size_t bad = text.find_last_not_of(kPairCharacters);
    return bad == std::string_view::npos ? 0 : bad + 1;
}

// Pair reading once the characters are known to be allowed.
std::size_t ReadPair(std::string_view text, std::size_t pos, std::int32_t& first, std::int32_t& second,
                     bool& ok) {
    first = 0;
    second = 0;
    ok = true;
    std::int32_t* outs[2] = {&first, &second};
    for (std::int32_t* out : outs) {
        while (pos < text.size() && !IsDigit(text[pos])) ++pos;
        if (pos >= text.size()) break;
        const auto after = ParseNumber(text, pos, *out);
        if (!after) {
            ok = false;
            return pos;
        }
        pos = *after;
    }
    return std::min(pos, text.size());
}

// Room a block of n entries takes from the record's budget.
std::size_t BlockBytes(std::size_t n, std::size_t size) { return (n == 0 ? 1 : n) * size; }

enum class Mode { String, File };

// The whole grammar; the result is kShapeOk or the file reader's code (the string reader
// turns every failure into false).
int ParseLines(LineSource& lines, Mode mode, ShapeData& record) {
    std::string line;
    if (!lines.Next(line)) line.clear();
    if (IsHeader(line) && !lines.Next(line)) line.clear();
    ShapeData parsed;
    if (!ParseSize(line, 0, parsed.width, parsed.height)) return kShapeMalformed;
    if (!lines.Next(line)) line.clear();
    const std::int64_t count = ReadCount(line);
    if (count < 0) return kShapeOutOfMemory;
    std::size_t used = BlockBytes(static_cast<std::size_t>(count), sizeof(ShapeItem));
    if (used > kMaxShapeBytes) return kShapeOutOfMemory;
    parsed.itemCount = static_cast<std::int32_t>(count);
    parsed.items = static_cast<ShapeItem*>(AllocShapeBlock(static_cast<std::size_t>(count), sizeof(ShapeItem)));
    if (!parsed.items) return kShapeOutOfMemory;

    // Items are counted as they are filled, so a failure frees exactly what was made.
    std::int32_t filled = 0;
    auto fail = [&](int code) {
        parsed.itemCount = filled;
        FreeShape(parsed);
        return code;
    };
    while (filled < parsed.itemCount) {
        if (!lines.Next(line)) return fail(kShapeMalformed);
        if (!line.empty() && line[0] == ';') continue;
        const std::string_view body = line.size() > 2 ? std::string_view(line).substr(2) : std::string_view();
        const bool ellipse = body.find("Ellipse,") != std::string_view::npos;
        const bool polygon = !ellipse && body.find("Polygon,") != std::string_view::npos;
        if (!ellipse && !polygon) {
            if (mode == Mode::String) continue;
            return fail(kShapeMalformed);
        }
        const bool solid = line[0] == 'I';
        std::size_t pos = std::min<std::size_t>(10, line.size());
        std::int32_t n = 4;
        if (polygon) {
            const auto after = ParseNumber(line, pos, n);
            if (!after) return fail(kShapeMalformed);
            pos = *after;
        }
        used += BlockBytes(static_cast<std::size_t>(n), sizeof(ShapePoint));
        if (used > kMaxShapeBytes) return fail(kShapeOutOfMemory);
        ShapeItem& item = parsed.items[filled];
        item.points = static_cast<ShapePoint*>(AllocShapeBlock(static_cast<std::size_t>(n), sizeof(ShapePoint)));
        if (!item.points) return fail(kShapeOutOfMemory);
        item.pointCount = n;
        item.type = ellipse ? (solid ? FilledEllipse : HollowEllipse) : (solid ? FilledPolygon : HollowPolygon);
        ++filled;
        const std::size_t allowedFrom = PairsAllowedFrom(line);
        for (std::int32_t p = 0; p < n; ++p) {
            if (pos < allowedFrom) return fail(kShapeMalformed);
            bool ok = false;
            pos = ReadPair(line, pos, item.points[p].x, item.points[p].y, ok);
            if (!ok) return fail(kShapeMalformed);
        }
    }
    FreeShape(record);
    record = parsed;
    return kShapeOk;
}

} // namespace

std::optional<std::size_t> ParseNumber(std::string_view text, std::size_t pos, std::int32_t& value) {
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::size_t digits = end - pos;
    if (digits < 1 || digits > 32) return std::nullopt;
    std::int64_t v = 0;
    for (std::size_t i = pos; i < end; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > std::numeric_limits<std::int32_t>::max()) v = std::numeric_limits<std::int32_t>::max();
    }
    value = static_cast<std::int32_t>(v);
    return end;
}

std::optional<std::size_t> ParseSize(std::string_view text, std::size_t pos, std::int32_t& width,
                                     std::int32_t& height) {
    if (pos < PairsAllowedFrom(text)) return std::nullopt;
    bool ok = false;
    const std::size_t after = ReadPair(text, pos, width, height, ok);
    if (!ok) return std::nullopt;
    return after;
}

std::optional<std::size_t> ParsePoint(std::string_view text, std::size_t pos, ShapePoint& point) {
    return ParseSize(text, pos, point.x, point.y);
}

bool NextShapeToken(std::string& line, std::string& rest) {
    if (rest.empty()) return false;
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos) {
        line = std::move(rest);
        rest.clear();
    } else {
        line = rest.substr(0, slash);
        rest.erase(0, slash + 1);
    }
    return true;
}

bool ParseShapeString(ShapeData& record, const QString& text) {
    StringLines lines(platform::text::ToCp1252(text).toStdString());
    return ParseLines(lines, Mode::String, record) == kShapeOk;
}

int ParseShapeFile(const QString& path, ShapeData& record) {
    ShapeFile f = OpenShapeFile(path);
    if (!f.file) return kShapeFileNotOpened;
    // The bound of ReadShapeFileText, whose whole text must fit one block.
    if (f.size >= static_cast<qint64>(kMaxShapeBlock)) return kShapeOutOfMemory;
    FileLines lines(f.file.get(), kMaxShapeBlock - 1);
    const int code = ParseLines(lines, Mode::File, record);
    if (code == kShapeOk || !lines.Overrun()) return code;
    return kShapeOutOfMemory; // grown past the bound while it was read
}

int ReadShapeFileText(const QString& path, QString& text) {
    ShapeFile f = OpenShapeFile(path);
    if (!f.file) return kShapeFileNotOpened;
    if (f.size < 0 || static_cast<quint64>(f.size) >= kMaxShapeBlock) return kShapeOutOfMemory;
    std::string bytes(static_cast<std::size_t>(f.size), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f.file.get()));
    // Text mode: a carriage return before a line feed goes, each line feed becomes "/".
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        out += bytes[i] == '\n' ? '/' : bytes[i];
    }
    text = platform::text::FromCp1252(QByteArray::fromStdString(out));
    return kShapeOk;
}

} // namespace quarn
