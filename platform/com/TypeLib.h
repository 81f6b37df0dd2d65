// A type library's description: identity, dispatch interfaces with their members, and classes.
#pragma once

#include "platform/com/Dispatch.h"

#include <QString>

#include <vector>

namespace platform::com {

enum class MemberKind { Method, Property, ReadOnlyProperty };

struct ParamInfo {
    QString name;
    QString type;
};

struct MemberInfo {
    DispId id;
    QString name;
    MemberKind kind;
    QString type;  // property type or method result, "void" for none
    std::vector<ParamInfo> params;
};

struct InterfaceInfo {
    Iid iid;
    QString name;
    std::vector<MemberInfo> members;
};

struct CoClassInfo {
    Clsid clsid;
    QString name;
    Iid defaultInterface;
    Iid defaultSource;
};

struct TypeLibInfo {
    Guid libid;
    QString name;
    std::uint16_t major = 1;
    std::uint16_t minor = 0;
    QString helpFile;
    std::vector<InterfaceInfo> interfaces;
    std::vector<CoClassInfo> classes;

    const InterfaceInfo* FindInterface(const Iid& iid) const;
};

} // namespace platform::com
