#pragma once

#include "platform/datawindow/definition.h"

// What the designers do to a `page` layout. Lengths are millimetres.

// It shows data: a column, a computed field, or a text with {rules}.
bool is_field(const PageObject& object);

// An object that is switched off keeps its own `visible` rule for when it is switched on again.
bool is_switched_on(const PageObject& object);
void switch_on(PageObject& object, bool on);

// Moves all that is printed against the paper.
void shift_on_paper(Definition& layout, QPointF by);
// The place nearest `at`, from the top left of the detail band, where a box of `size` stands whole inside the margins
// and between the header and the footer, so that what is put there prints.
QPointF inside_margins(const Definition& layout, QPointF at, QSizeF size);
// Gives `layout` the paper of `adjusted`, and the places and switches of the objects that both have.
void keep_positions(Definition& layout, const Definition& adjusted);

// The layout with each field's name in place of its data, for showing and printing without a document.
Definition specimen_of(Definition layout);

// Lines up, sizes or spaces the objects `names` after the first of them, which stays as it is, in the order given:
// "l", "r", "t", "b" put their left, right, top or bottom edge on its; "hc" and "vc" their middle on its horizontal or
// vertical middle line; "h", "v" and "hv" give them its width, its height or both; "hs" and "vs" set each from the
// third on the gap between the first two after the one before it, across or down. Any other code changes nothing.
void line_up(Definition& layout, const QStringList& names, const QString& how);

// `stem` followed by 1, 2, 3... the first that no object of `layout` is called.
QString free_name(const Definition& layout, const QString& stem);

// A computed field that shows what the column or computed field `field` shows, with its look but not its underline,
// italics or background, in the detail band a little below and to the right of it, under a name of its own.
PageObject computed_copy(const Definition& layout, const PageObject& field);
