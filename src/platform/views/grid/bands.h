#pragma once

#include <QWidget>

class GridTable;

// A report's title and header lines, above its grid.
class TitleBand final : public QWidget {
public:
    explicit TitleBand(const GridTable& table) : table_(table) {}
    void read();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont title_font() const;
    int title_height() const;

    const GridTable& table_;
    QString title_;
    std::vector<QStringList> lines_;
};

// The totals, which stay under their columns while the rows scroll.
class TotalsBand final : public QWidget {
public:
    explicit TotalsBand(const GridTable& table) : table_(table) {}
    void read();
    // 0 for a section without a total.
    int width_needed(int section) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GridTable& table_;
    QStringList totals_;
};
