// 房产资料's import of a workbook of new rooms into a building of the large office.

#include "bench/benchmarks.h"
#include "bench/frame.h"
#include "controls/selectors/code_tree.h"
#include "functions/globals.h"
#include "platform/files/table.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

namespace bench {
namespace {

constexpr int few_rooms = 2'000, many_rooms = 20'000;

// 房产资料 open on the building, as the operator leaves it to import.
Window* register_on(const QString& building) {
    open_window("w_zl_fcwh");
    Window* sheet = find_window("w_zl_fcwh");
    auto* tree = sheet->findChild<CodeTree*>("tv_1");
    tree->select(tree->node(building));
    settle();
    return sheet;
}

// A workbook as 导出 writes the building's rooms, holding only new ones.
QString workbook_of(const QString& building, int rooms, const QString& folder) {
    const QString path = folder + QString("/rooms-%1.xls").arg(rooms);
    outside.choose_file = [&](const QString&) { return path; };
    outside.open_document = [](const QString&) { return true; };
    register_on(building)->trigger("ue_action_export");
    find_window("w_zl_fcwh")->close_with({});
    settle();
    const Values headings = read_workbook(path).front();
    const auto at = [&](const char* heading) { return std::ranges::find(headings, Value(heading)) - headings.begin(); };
    FileTable table;
    for (const Value& heading : headings)
        table.columns.push_back({heading.text(), {}});
    for (int room = 0; room < rooms; ++room) {
        Values& row = table.rows.emplace_back(headings.size());
        row[at("房间号")] = QString("导入-%1").arg(room + 1);
        row[at("单元")] = "9";
        row[at("楼层")] = QString::number(room / 100 + 1);
        row[at("房产号")] = QString::number(room % 100 + 1).rightJustified(2, u'0');
        row[at("套内面积")] = 70;
    }
    write_workbook(path, table);
    return path;
}

struct Import {
    double seconds;
    bool showed_progress;
};

// From 导入 until its message, the file read and the rooms entered; nothing is saved.
Import import_of(const QString& building, const QString& path) {
    Window* sheet = register_on(building);
    outside.choose_file = [&](const QString&) { return path; };
    const ProgressSeen progress;
    QElapsedTimer clock;
    std::optional<double> seconds;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!seconds)
                seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            box->buttons().last()->click();
        }
    });
    watch.start(0);
    clock.start();
    sheet->trigger("ue_action_import");
    watch.stop();
    for (Window* window : open_windows())
        if (!window->traits().frame)
            window->close_with({});
    settle();
    if (!seconds)
        throw Error("the import told nothing");
    return {*seconds, progress.shown};
}

} // namespace

Figures room_import(Offices& offices) {
    offices.open(Size::large);
    const QString building =
        sqlca.value("select min(fds_dlbm) from tb_zl_fczlb where fds_xmbm = ? and fdb_scbs = 0"_sql(gs_xmbm)).text();
    const QTemporaryDir folder;
    const Frame frame;
    const QString few = workbook_of(building, few_rooms, folder.path());
    const QString many = workbook_of(building, many_rooms, folder.path());
    bool showed_progress = true;
    double least_few = INFINITY, least_many = INFINITY;
    for (int run = 0; run < 3; ++run) {
        least_few = std::min(least_few, import_of(building, few).seconds);
        const Import large = import_of(building, many);
        least_many = std::min(least_many, large.seconds);
        showed_progress &= large.showed_progress;
    }
    outside = {};
    detail(QString("%1 rooms %2, %3 rooms %4").arg(few_rooms).arg(ms(least_few)).arg(many_rooms).arg(ms(least_many)));
    return {least_many / (least_few * many_rooms / few_rooms), showed_progress ? 0.0 : 1.0};
}

} // namespace bench
