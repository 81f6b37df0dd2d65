// What the start says once, in a message box, about parts of the program that cannot work on this
// system: the panel buttons' control library, and the single-instance folder.
#pragma once

#include "platform/forms/SingleInstance.h"

#include <QString>

// The first words of the panel buttons' notice.
inline const QString HotAreaNoticeLead = QStringLiteral("The panel buttons could not be made");

// The panel buttons' notice: why they failed, the registry store and the control library it
// looked for, and the commands that register the library and remove it again, each on a line of
// its own. programDir holds regserver.
QString HotAreaNotice(const QString& reason, const QString& store, const QString& library,
                      const QString& programDir, bool storeFromEnvironment);
// That notice in the system message box, wide enough that no command in it is broken.
void ShowHotAreaNotice(const QString& reason, const QString& store, const QString& library,
                       const QString& programDir, bool storeFromEnvironment);

// The single-instance notice for an instance folder that is not the user's alone: what is wrong
// and what the user can do about it.
QString InstanceFolderNotice(const platform::forms::InstanceFolderCheck& check);

// Shows each notice that applies now, once per call: the buttons when CreateHotAreas failed,
// the folder when it was refused.
void ShowStartUpNotices();
