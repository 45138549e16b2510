#include "shell/frame/arranging.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QRect place_of(int index, int count, QSize room, Arrangement how) {
    constexpr int title_bar = 28;
    const int width = room.width() / count, height = room.height() / count;
    switch (how) {
    case Arrangement::one_above_another: return {0, index * height, room.width(), height};
    case Arrangement::side_by_side: return {index * width, 0, width, room.height()};
    default: return {QPoint(title_bar, title_bar) * index, room - QSize(title_bar, title_bar) * (count - 1)};
    }
}

void line_up_icons(const QList<QMdiSubWindow*>& sheets, QSize room) {
    int left = 0;
    for (QMdiSubWindow* sheet : sheets) {
        if (sheet->isMinimized()) {
            sheet->move(left, room.height() - sheet->height());
            left += sheet->width();
        }
    }
}

} // namespace

void arrange_sheets(QMdiSubWindow& panel, Arrangement how) {
    QMdiArea& area = *panel.mdiArea();
    const QSize room = area.viewport()->size();
    QList<QMdiSubWindow*> sheets = area.subWindowList();
    sheets.removeOne(&panel);
    if (how == Arrangement::icons || sheets.isEmpty())
        return line_up_icons(sheets, room);

    QMdiSubWindow* front = area.currentSubWindow();
    const bool layered = how == Arrangement::layer;
    // Or a sheet would be maximised as soon as it follows the panel to the front.
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation, !layered);
    for (int index = 0; QMdiSubWindow * sheet : sheets) {
        sheet->showNormal();
        sheet->setWindowFlags(layered ? Qt::SubWindow | Qt::FramelessWindowHint : Qt::WindowFlags(Qt::SubWindow));
        layered ? sheet->showMaximized() : sheet->showNormal();
        if (!layered)
            sheet->setGeometry(place_of(index++, static_cast<int>(sheets.size()), room, how));
        sheet->raise();
    }
    area.setActiveSubWindow(front);
}
