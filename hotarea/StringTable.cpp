// The library's string table and name lists, UTF-8 in the source.
#include "hotarea/StringTable.h"

#include <map>

namespace quarn {

// Texts are found by numeric id in a map, while the two pointer-name lists come from one shared
// builder and differ only in their first entry. The map and both lists are function-local statics,
// built on first use and kept until the program ends.
QString LoadString(int id) {
    static const std::map<int, QString> table = {
        {IDS_QUARNAREA, QStringLiteral("NORVICK QuarnShapeArea Control")},
        {IDS_QUARNAREA_PPG, QStringLiteral("NORVICK QuarnShapeArea Property Page")},
        {IDS_QUARNAREA_PPG_CAPTION, QStringLiteral("ｶｽﾀﾑ")},
        {IDS_SHAPE_FILE_NOT_OPENED, QStringLiteral("形状ﾌｧｲﾙがｵｰﾌﾟﾝできませんでした。")},
        {IDS_SHAPE_MALFORMED, QStringLiteral("形状ﾌｧｲﾙの構成に誤りがあります。")},
        {IDS_OUT_OF_MEMORY, QStringLiteral("ﾒﾓﾘが足りません。")},
        {IDS_SET_NOT_PERMITTED, QStringLiteral("このﾌﾟﾛﾊﾟﾃｨへの設定は許可されていません。")},
    };
    const auto it = table.find(id);
    // find is used rather than operator[], which would insert and cannot be called on a const map.
    return it == table.end() ? QString() : it->second;
}

QString InvalidPropertyValueText() { return QStringLiteral("ﾌﾟﾛﾊﾟﾃｨの値が不正です。"); }

namespace {

// Position and leading number agree from 0 to 15, but the last entry, at index 16, reads 99. The
// order is therefore part of the meaning, and a new entry in the middle would shift all later
// ones.
QStringList PointerNames(const QString& first) {
    return {first,
            QStringLiteral("1 - 矢印"),
            QStringLiteral("2 - ｸﾛｽ"),
            QStringLiteral("3 - I ﾋﾞｰﾑ"),
            QStringLiteral("4 - ｱｲｺﾝ"),
            QStringLiteral("5 - ｻｲｽﾞ(上下左右)"),
            QStringLiteral("6 - ｻｲｽﾞ(右上-左下)"),
            QStringLiteral("7 - ｻｲｽﾞ(上下)"),
            QStringLiteral("8 - ｻｲｽﾞ(左上-右下)"),
            QStringLiteral("9 - ｻｲｽﾞ(左右)"),
            QStringLiteral("10 - 上矢印"),
            QStringLiteral("11 - 砂時計"),
            QStringLiteral("12 - 禁止"),
            QStringLiteral("13 - 矢印と砂時計"),
            QStringLiteral("14 - 矢印と疑問符"),
            QStringLiteral("15 - ｻｲｽﾞ(全方向)"),
            QStringLiteral("99 - ﾕｰｻﾞｰ定義")};
}

} // namespace

const QStringList& MousePointerNames() {
    // The reference returned stays valid between calls, as the list is built once and never
    // changed.
    static const QStringList names = PointerNames(QStringLiteral("0 - 既定値"));
    return names;
}

const QStringList& PropPageComboItems() {
    static const QStringList items = PointerNames(QStringLiteral("0 - 標準"));
    return items;
}

} // namespace quarn
