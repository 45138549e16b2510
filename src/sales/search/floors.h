#pragma once

#include <QStringList>

// Floors are typed as values and ranges between commas: "-1,1-3,5".

// The text for these floors: those below ground first, then the ones without a number, then the rest.
QString floor_text(QStringList floors);

// Those of the `known` floors that a text names. A range runs between two numbers from 1 up, in either order, or
// between two known floors ("A-C"); any other is a Refusal.
QStringList wf_fjlc(const QString& as_tj, const QStringList& known);

// The floors that an intention names, in the order given. It is of no particular building, so only ranges between two
// numbers from 1 up are understood; any other is a Refusal.
QStringList wf_yxlc(const QString& as_tj);
