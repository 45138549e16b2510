#pragma once

#include "platform/datawindow/definition.h"

// What the designers do to a `page` layout. Lengths are millimetres.

// It shows data: a column, a computed field, or a text with {rules}.
bool is_field(const PageObject& object);
// What the operator knows it as: its own label or tag, or else its column's, without a closing colon. May be empty.
QString description_of(const Definition& layout, const PageObject& object);

// An object that is switched off keeps its own `visible` rule for when it is switched on again.
bool is_switched_on(const PageObject& object);
void switch_on(PageObject& object, bool on);

// Moves all that is printed against the paper.
void shift_on_paper(Definition& layout, QPointF by);
// Gives `layout` the paper of `adjusted`, and the places and switches of the objects that both have.
void keep_positions(Definition& layout, const Definition& adjusted);

// The layout with each field's name in place of its data, for showing and printing without a document.
Definition specimen_of(Definition layout);
