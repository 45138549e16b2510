#include "platform/core/decimal.h"
#include "platform/views/print/paper.h"
#include "platform/views/print/printout.h"
#include "samples/whole_office.h"
#include "support/desk/recording_device.h"
#include "support/engines/engines.h"
#include "system/templates/library.h"

#include <QPainter>

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

// A row in which every column holds something of its type.
Fields filled_row(const Definition& layout) {
    Fields fields;
    for (const ColumnDef& column : layout.columns) {
        if (!column.compute.isEmpty())
            continue;
        if (column.type == Type::number)
            fields.push_back({column.name, 12345.6_d});
        else if (column.type == Type::datetime)
            fields.push_back({column.name, QDate(2026, 1, 31)});
        else
            fields.push_back({column.name, "滨江花园3-1201"});
    }
    return fields;
}

struct Printed {
    // Empty where it was printed.
    QString refusal;
    int pages = 0;
    QSet<QString> objects;
    // Of all that is painted on the sheet, from the paper's corner.
    QRectF ink;
};

Printed print(const DataStore& store) {
    Printed printed;
    try {
        const Printout printout(store);
        printed.pages = printout.page_count();
        RecordingDevice device;
        for (int page = 1; page <= printout.page_count(); ++page) {
            for (const PlacedObject& placed : printout.objects(page))
                printed.objects.insert(placed.name);
            QPainter painter(&device);
            printout.paint(painter, page);
        }
        for (const QRectF& inked : device.inked())
            printed.ink |= inked;
    } catch (const Error& refused) {
        printed.refusal = refused.text();
    }
    return printed;
}

// Every page layout that the program ships, and every form that a window prints, with a row of data.
QStringList printed_layouts() {
    QStringList names;
    for (const QString& name : definition_names())
        if (const Definition& layout = definition(name);
            (layout.style == Style::page && !layout.objects.empty()) || layout.style == Style::form)
            names << name;
    return names;
}

} // namespace

// An office moves the whole of a form by a few millimetres to meet its pre-printed paper. Within what the margins
// leave it, every shipped layout prints as it did, all of it on the paper; past the paper's edge, so far that the
// edge cuts what it prints, it is refused, naming what leaves the paper.
DB_TEST_IN(Layouts, DatabaseTest, every_shipped_layout_moved_within_its_margins_prints_and_past_the_edge_is_refused,
           Engine::sqlite) {
    const QStringList names = printed_layouts();
    ASSERT_GT(names.size(), 20);
    int moved = 0, past = 0, refused = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        DataStore store(name);
        store.add_row(filled_row(store.definition()));
        const Printed as_designed = print(store);
        ASSERT_EQ(as_designed.refusal, "");
        if (store.definition().style != Style::page)
            continue;
        const Paper& paper = store.definition().paper;
        const QRectF sheet({}, sheet_size(paper));
        const QMarginsF& margin = paper.margins;
        // Of each way, what the margin leaves and what the ink does, and a millimetre of it.
        const struct {
            QPointF way;
            double margin, ink_to_edge;
        } ways[] = {
            {{0, -1}, margin.top(), as_designed.ink.top() - sheet.top()},
            {{0, 1}, margin.bottom(), sheet.bottom() - as_designed.ink.bottom()},
            {{-1, 0}, margin.left(), as_designed.ink.left() - sheet.left()},
            {{1, 0}, margin.right(), sheet.right() - as_designed.ink.right()},
        };
        for (const auto& [way, room, ink_to_edge] : ways) {
            const auto move = [&](double by) {
                store.change_definition([&](Definition& d) {
                    for (PageObject& object : d.objects)
                        object.at.translate(way * by);
                });
                const Printed printed = print(store);
                store.change_definition([&](Definition& d) {
                    for (PageObject& object : d.objects)
                        object.at.translate(-way * by);
                });
                return printed;
            };
            for (const double by : {1, 3, 5, 8}) {
                if (by > room || by > ink_to_edge - 0.5)
                    continue;
                SCOPED_TRACE(QString("moved %1 mm by (%2, %3)").arg(by).arg(way.x()).arg(way.y()).toStdString());
                const Printed printed = move(by);
                ++moved;
                if (printed.refusal != "") {
                    ADD_FAILURE() << printed.refusal;
                    continue;
                }
                EXPECT_EQ(printed.objects, as_designed.objects);
                EXPECT_TRUE(sheet.contains(printed.ink));
            }
            for (const double beyond : {1, 8}) {
                SCOPED_TRACE(
                    QString("%1 mm past the edge by (%2, %3)").arg(beyond).arg(way.x()).arg(way.y()).toStdString());
                const Printed printed = move(ink_to_edge + beyond);
                ++past;
                // What runs on over pages may go on to the next one instead.
                if (way.y() != 0 && printed.refusal == "" && printed.objects == as_designed.objects &&
                    sheet.contains(printed.ink))
                    continue;
                ++refused;
                EXPECT_THAT(printed.refusal.toStdString(),
                            MatchesRegex("打印格式有误：.*的“.+”超出了纸张.*，没有打印。"));
            }
        }
    }
    EXPECT_GT(moved, 100);
    EXPECT_GT(refused, past / 2);
}

// Every form of the catalogue prints each document of the sample office, as it is printed on blank paper and on its
// pre-printed one: the receipts with the longest settlement texts and the longest contracts among them.
DB_TEST_IN(Layouts, DatabaseTest, every_form_prints_each_document_of_the_sample_office, Engine::sqlite) {
    // As large as the one that the program starts on.
    sample::make_office(300);
    int printed = 0;
    for (const Record& form : sqlca.rows("select fds_tdbm from tb_gy_tdmc where fdb_dylx = 1 order by fds_tdbm"_sql)) {
        const FormTemplate found = form_template(form["fds_tdbm"].text());
        for (const Definition& layout : {found.shown_layout(), found.printed_layout()}) {
            SCOPED_TRACE(layout.name.toStdString());
            if (layout.keys.isEmpty())
                continue;
            const QString table = layout.keys.section('.', 0, 0);
            for (const Record& document :
                 sqlca.rows("select distinct {} from {}"_sql(Sql::column(layout.keys), Sql::table(table)))) {
                DataStore store;
                store.set_definition(layout);
                store.retrieve_where(one_of(Sql::column(layout.keys), Values{document[0]}),
                                     Values(layout.arguments.size(), null));
                if (store.row_count() == 0)
                    continue;
                ++printed;
                EXPECT_EQ(print(store).refusal, "") << document[0].text().toStdString();
            }
        }
    }
    EXPECT_GT(printed, 1000);
}
