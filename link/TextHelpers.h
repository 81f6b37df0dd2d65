// Padding, label captions, database Nulls and number checks on texts.
#pragma once

#include <QString>
#include <QVariant>

QString PadLeft(const QString& value, int n);
QString PadRight(const QString& value, int n);
// "&" doubled, blanks made no-break spaces: for label captions.
QString ToLabelText(const QString& text);
// Empty text for a database Null (an invalid or null QVariant).
QString NullToEmpty(const QVariant& value);
bool IsNumInRange(const QString& text, double low, double high);
template <typename T> T MinOf(T a, T b) { return a < b ? a : b; }
template <typename T> T MaxOf(T a, T b) { return a > b ? a : b; }
