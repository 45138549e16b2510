#pragma once

#include "platform/datawindow/datastore.h"
#include "platform/views/print/lettering.h"

// The objects of a `page` layout one by one, for a row and in millimetres.

// What the operator knows a column as: its label, or else its tag. May be empty.
QString label_of(const Definition& layout, const QString& column);
// What the operator knows an object as: its own label or tag, or else its column's, without a closing colon. May be
// empty.
QString description_of(const Definition& layout, const PageObject& object);

bool is_shown(const DataStore& store, const PageObject& object, DataRow row, const RuleScope& scope = {});
bool has_text(const PageObject& object);
// Where its text goes when it stands `at`.
QRectF text_box(const PageObject& object, const QRectF& at);
Qt::Alignment vertical_alignment(const PageObject& object);
// The text of a text, a column or a computed field, laid out in the object's width.
TextBlock text_of(const DataStore& store, const PageObject& object, DataRow row, const RuleScope& scope = {});
// Whether its text or its colour may differ from page to page, so that what `text_of` gave for one page does not serve
// another.
bool text_tells_page(const DataStore& store, const PageObject& object);
// Where `paint_object` puts ink, within `at` or out of it; null where it puts none.
QRectF inked(const QRectF& at, const DataStore& store, const PageObject& object, DataRow row,
             const RuleScope& scope = {}, const TextBlock* text = nullptr);
// With the text that `text_of` gave, where it is at hand.
void paint_object(QPainter& painter, const QRectF& at, const DataStore& store, const PageObject& object, DataRow row,
                  const RuleScope& scope = {}, const TextBlock* text = nullptr);
