// The checks a reply or status line must pass before an exchange with the receiver counts as done.
// They are total over any text: a line with odd bytes is an ordinary wrong reply.
// Failures in two forms: the checks over their inputs return a ReplyCheck and store nothing;
// CheckRcvCmd and its checkers are the session's form, false with the number in LinkErrorNo.
#pragma once

#include "link/LinkErrors.h"

#include <QString>

// The outcome of one check. A failure carries the error number it leaves in LinkErrorNo, or 0 for
// a failed plain comparison, which leaves LinkErrorNo as it was.
struct ReplyCheck {
    bool Ok = true;
    int Error = 0;
};

// The checks themselves, over what they are given: mode is the panel mode, skipTuneOn whether a
// skip frequency is being listened to.
ReplyCheck CheckReply(const QString& cmd, const QString& reply, int mode, bool skipTuneOn);
ReplyCheck CheckAjReply(const QString& cmd, const QString& reply);
ReplyCheck CheckApReply(const QString& cmd, const QString& reply, int mode);
ReplyCheck CheckArReply(const QString& cmd, const QString& reply);
ReplyCheck CheckStatusLine(const QString& line, int mode, bool skipTuneOn);

// The same checks for the session, over CurPanelMode and SkipTuneOn: a failure is traced and its
// error number left in LinkErrorNo. For cmd "AH", reply is a status line checked for CurPanelMode.
bool CheckRcvCmd(const QString& cmd, const QString& reply);

// The checkers CheckRcvCmd dispatches to.
bool CheckRcvCmd_AJ(const QString& cmd, const QString& reply);
bool CheckRcvCmd_AP(const QString& cmd, const QString& reply); // reads CurPanelMode
bool CheckRcvCmd_AR(const QString& cmd, const QString& reply);
bool CheckRcvCmd_AH(const QString& line, int mode); // reads SkipTuneOn
