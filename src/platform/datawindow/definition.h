#pragma once

#include "platform/core/value.h"

#include <QHash>
#include <QMarginsF>
#include <QRectF>
#include <QStringList>
#include <limits>

// What a DataWindow object is made of; docs/definitions.md shows how one is written. Members called "rule" in their
// comments are expressions, and an empty rule is no rule.

enum class Style { grid, form, report, page, crosstab, graph };
enum class Align { automatic, left, centre, right, justified };

// A column of the rows or a computed field, with how it is shown and edited.
struct ColumnDef {
    QString name;
    // Null leaves type, length and places to the schema. A store fills them in, and the mask too.
    Type type = Type::null;
    // GBK bytes of a text, 0 for any; digits of a number.
    int length = 0;
    // Numbers are rounded to these as they are set; negative for none.
    int places = -1;
    // Rule; makes this a computed field.
    QString compute;
    Value initial;
    bool required = false;
    // What a blank in a required column says, where the window has its own text.
    QString if_blank;
    // The least and the most that a number may be; null for no bound.
    Value lowest, highest;
    // Whether it is written, if the update table has it. Unless told, all are, and those that the database keeps only
    // in a new row.
    std::optional<bool> update;

    // A column without a label is not shown in a grid.
    QString label;
    QString over;
    QString suffix;
    QString tag;
    bool hidden = false;
    // In ASCII characters as written; 0 fits the heading and the content.
    double width = 0;
    Align align = Align::automatic;
    QString mask;
    // "sum", "avg", "count", "min", "max", or a rule.
    QString total;
    bool suppress_repeats = false;
    // The column whose value tells one group of rows from the next, where a `suppress_repeats` column shows once for
    // each group (a receipt's header above its lines, say) rather than while the shown values repeat.
    QString repeats_by;
    // Rules, for each row.
    QString protect, visible, colour, background, border, bold, mask_by;

    bool read_only = false;
    // 0 follows the order shown.
    int tab_order = 0;
    int lines = 1;
    bool password = false;
    bool upper = false;
    // On and off.
    std::optional<std::pair<Value, Value>> check;
    // Stored value and shown text.
    std::vector<std::pair<Value, QString>> values;
    bool radio = false;
    QString list, list_code, list_display, list_where;
    bool free_text = false;

    bool operator==(const ColumnDef&) const = default;
};

// One place in a row of a form.
struct FormItem {
    enum class Kind { field, button, text, gap };
    Kind kind = Kind::field;
    QString name;
    QString text;
    // Rule.
    QString visible;
    int span = 1;

    bool operator==(const FormItem&) const = default;
};

// A row of a form, or the heading of a section.
struct FormRow {
    QString section;
    std::vector<FormItem> items;

    bool operator==(const FormRow&) const = default;
};

struct GroupDef {
    QStringList by;
    QString header;
    QString trailer;
    bool new_page = false;

    bool operator==(const GroupDef&) const = default;
};

// Lengths on paper are millimetres.
struct Paper {
    // Upright.
    QSizeF size{210, 297};
    bool landscape = false;
    QMarginsF margins{12, 12, 12, 12};
    // Per cent; 0 shrinks a wide report to the page.
    int zoom = 0;

    bool operator==(const Paper&) const = default;
};

// The header and footer stand on each page, the detail once for each row, the summary after the last row.
enum class Band { header, detail, summary, footer };

// Something placed on a page.
struct PageObject {
    enum class Kind { text, column, compute, line, box, picture };
    QString name;
    Kind kind = Kind::text;
    Band band = Band::detail;
    // From the top left of its band. A detail band taller than the paper runs over several pages.
    QRectF at;
    // The text (which may hold {rules}), the column's name, the rule, or the picture's name.
    QString content;
    // What the designers call it.
    QString label;
    QString mask;
    QString font;
    double size = 10.5;
    bool bold = false, italic = false, underline = false, strikeout = false;
    Align align = Align::automatic;
    // A wrapped text of height 0 takes the height that it needs, and moves down whatever starts below its top.
    bool wrap = false;
    // From line to line, in font sizes.
    double leading = 1.5;
    // What the {rules} of a text yield is underlined, like the filled-in blanks of a contract.
    bool blanks = false;
    // It starts a page.
    bool new_page = false;
    // It stands on the page of what follows it, as a heading does, unless it stands at the top of a page already.
    bool with_next = false;
    // Pre-printed paper has it already, so an `overprint` layout leaves it out.
    bool preprinted = false;
    // As the rules of the same names in ColumnDef; a constant is a rule too.
    QString visible, colour, background, border;
    QString tag;

    bool operator==(const PageObject&) const = default;
};

struct CrosstabDef {
    QStringList rows, columns, values;

    bool operator==(const CrosstabDef&) const = default;
};

struct GraphDef {
    // One of graph_types().
    QString type = "colgraph";
    // Rules.
    QString category, value, series;
    QString category_label, value_label;
    // Each value is labelled with its share of its series.
    bool percentages = false;
    // The gap between categories, in per cent of their bars' width.
    int spacing = 60;
    // "#rrggbb", empty for the default; the lists go by series.
    QString colour, background;
    QStringList fills, outlines;

    bool operator==(const GraphDef&) const = default;
};

// Where each column or object of a definition stands, by its name folded to one case. It is a guide, not a fact: they
// may have changed since it was made, so each place it gives is checked, and it takes no part in comparing definitions.
struct NamePlaces {
    QHash<QString, int> at;
    std::size_t of_items = 0;

    bool operator==(const NamePlaces&) const { return true; }
};

struct Definition {
    QString name;
    Style style = Style::grid;
    QString title;

    QString select;
    // A condition that narrows `select`, so that a definition `like` another can say only which of its rows it reads;
    // given there, it narrows that one's own: both hold.
    QString where;
    // An ORDER BY for `select`, so that a definition `like` another can change only the order of its rows.
    QString order;
    QString source;
    std::vector<Values> rows;
    // The columns that the values of `source` and `rows` stand for, once `columns` has been put in another order.
    QStringList value_order;
    QStringList arguments;
    // For a printed form: the column of `select` that the keys of the documents it is opened with name.
    QString keys;
    QString update;
    QStringList key;
    QString sort;
    // Rule.
    QString filter;
    // Those listed, in their order, then the rest of the SELECT's.
    std::vector<ColumnDef> columns;

    // As a drop-down list; `offer` is a rule.
    QString code, display, offer;

    std::vector<FormRow> layout;
    int across = 2;

    std::vector<QStringList> header, footer;
    std::vector<GroupDef> groups;
    // The label of the totals after the last row, on the screen, in a list's print and in its export: "合计" where it
    // gives none. A grid shows the one given right-aligned before the first total.
    QString trailer;
    QString trailer_text() const { return trailer.isEmpty() ? QStringLiteral("合计") : trailer; }
    Paper paper;
    // The height of each band, indexed by Band.
    std::array<double, 4> bands{};
    std::vector<PageObject> objects;
    bool overprint = false;
    CrosstabDef crosstab;
    GraphDef graph;

    // It came from a file that anyone could have written, so its SELECT may only read.
    bool untrusted = false;
    // For `column` and `object`: a wide definition is asked for each of its columns by name, and a designer for each
    // of its objects.
    mutable NamePlaces column_places, object_places;

    const ColumnDef* column(QStringView name) const;
    ColumnDef* column(QStringView name);
    // Makes `column_places` anew, so that copies made from now on share it.
    void place_columns() const;
    const PageObject* object(QStringView name) const;
    PageObject* object(QStringView name);
    // `select` narrowed by `where` and ordered by `order`: the statement that is run.
    QString query() const;

    // One entry as YAML, and back: parse(d.text()) equals d, except that it is untrusted. `parse` throws Error, also
    // where the texts of the entry, with what its aliases stand for written out, hold more than `most_letters`.
    QString text() const;
    static Definition parse(const QString& text, qsizetype most_letters = std::numeric_limits<qsizetype>::max());
    // A grid of every column of `select`.
    static Definition from_select(const QString& select);

    bool operator==(const Definition&) const = default;
};

class Error;
// What is thrown where a name is none of the definition's columns.
Error unknown_column(const Definition& definition, QStringView name);

// The program's own definitions, each read when it is first asked for. An unknown name throws Error.
const Definition& definition(const QString& name);
bool has_definition(const QString& name);
QStringList definition_names();
