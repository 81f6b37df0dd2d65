// The checks a reply or status line must pass before an exchange with the receiver counts as done.
// They are total over any text: a line with odd bytes is an ordinary wrong reply.
#pragma once

#include "link/LinkErrors.h"

#include <QString>

// The reply to cmd (its first two characters pick the check). For cmd "AH", reply is a status
// line checked for CurPanelMode. A checker that fails sets LinkErrorNo to ErrReplyCode or
// ErrReplyLength; a failed plain comparison ("OK", "BT0"/"BT1") leaves LinkErrorNo as it was.
bool CheckRcvCmd(const QString& cmd, const QString& reply);

// The checkers CheckRcvCmd dispatches to.
bool CheckRcvCmd_AJ(const QString& cmd, const QString& reply);
bool CheckRcvCmd_AP(const QString& cmd, const QString& reply); // reads CurPanelMode
bool CheckRcvCmd_AR(const QString& cmd, const QString& reply);
bool CheckRcvCmd_AH(const QString& line, int mode); // reads SkipTuneOn
