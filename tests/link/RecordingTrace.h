// The trace window's part as the link sees it, without a window: keeps each box's lines and gives
// them newest first, one line a "\r\n", as the window's boxes read; traces while it lives.
#pragma once

#include "link/Debug.h"

#include <QString>
#include <array>
#include <vector>

class RecordingTrace : public TraceSink {
public:
    RecordingTrace() {
        SetTraceSink(this);
        TraceOn = true;
    }
    ~RecordingTrace() override {
        TraceOn = false;
        SetTraceSink(nullptr);
    }
    RecordingTrace(const RecordingTrace&) = delete;
    RecordingTrace& operator=(const RecordingTrace&) = delete;

    void PrintLine(int box, const QString& text) override {
        if (box >= 0 && box < 6)
            lines[static_cast<std::size_t>(box)].push_back(text);
    }
    bool ErrorOnNextSession() const override { return errorOnNextSession; }
    bool StopTransaction() const override { return false; }

    QString BoxText(int box) const {
        QString text;
        if (box < 0 || box >= 6)
            return text;
        const std::vector<QString>& boxLines = lines[static_cast<std::size_t>(box)];
        for (auto line = boxLines.crbegin(); line != boxLines.crend(); ++line)
            text += *line + QStringLiteral("\r\n");
        return text;
    }

    bool errorOnNextSession = false; // "Error on next Session"

private:
    std::array<std::vector<QString>, 6> lines;
};
