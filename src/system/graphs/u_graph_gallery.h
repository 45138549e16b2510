#pragma once

#include <QWidget>
#include <functional>

// A picture of each type of graph, of which the operator picks one.
class u_graph_gallery : public QWidget {
public:
    u_graph_gallery();

    // One of graph_types(); empty until one is picked.
    const QString& uf_query_gallery() const { return is_graphtype; }

    // 确定, or a double click on a picture; and 关闭.
    std::function<void()> gallery_ok, gallery_cancel;

private:
    QString is_graphtype;
};
