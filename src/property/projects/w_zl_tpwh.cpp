#include "property/projects/w_zl_tpwh.h"

#include "framework/sheet.h"
#include "platform/runtime/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>

namespace {

[[maybe_unused]] const bool bounded = [] {
    Database::bound_stored("tb_zl_tpzlb", "fdi_tpnr", largest_picture_file());
    return true;
}();

} // namespace

// The pictures of one record.
class w_zl_tpwh final : public wroot_response {
public:
    using Parameter = PictureRequest;

    explicit w_zl_tpwh(const PictureRequest& request)
        : wroot_response({.title = "图片维护", .picture = "03_01_4.gif", .size = {1080, 680}}), kind(request.kind),
          owner(request.owner) {
        const bool editable = request.editable;
        if (editable)
            add_toolbar({Tool("NEW").unrestricted(), Tool("DEL").unrestricted(), "SAVE", "EXIT", "HELP"});
        else
            add_toolbar({"EXIT", "HELP"});
        auto* choose = named("cb_2", new uo_c_basebutton("图片选择", "find.ico", [this] { import_picture(); }));
        lay_out(Split{{pictures, 1}, {Column{Grow{frame}, Row{natural_size, stretch, choose}}, 2}});
        choose->setVisible(editable);
        edits({pictures});
        set_editing(editable);

        picture->setScaledContents(true);
        picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        frame->setWidget(picture);
        frame->setAlignment(Qt::AlignCenter);
        frame->setFocusPolicy(Qt::NoFocus);
        when(natural_size, &QCheckBox::toggled, [this] { apply_size(); });

        pictures->before_row_change([this] { return trigger("ue_action_save"); });
        pictures->on_row_changed([this] { ue_tpxs(); });
        f_setwhere(*pictures, of_owner());
    }

private:
    Sql of_owner() const { return "fds_tplx = ? and fds_bm = ?"_sql(kind, owner); }
    Sql current_picture() const { return "fds_tpbm = ?"_sql(pictures->get("fds_tpbm").text()); }

    QString wf_gettpbm() const { return next_code("tb_zl_tpzlb", "fds_tpbm", kind, 8); }
    int wf_gettpbh() const {
        return sqlca.value("select max(fds_tpbh) from tb_zl_tpzlb where {}"_sql(of_owner())).integer() + 1;
    }

    void ue_tpxs() {
        const auto stored = sqlca.stored("tb_zl_tpzlb", "fdi_tpnr", current_picture());
        picture->setPixmap(stored && !stored->too_large ? QPixmap::fromImage(QImage::fromData(stored->bytes))
                                                        : QPixmap());
        apply_size();
        if (stored && stored->too_large)
            warning(QString("保存的图片有 %1 MB，超过了可以显示的 %2 MB，无法显示。")
                        .arg(stored->size / 1024 / 1024)
                        .arg(largest_picture_file() / 1024 / 1024));
    }

    void apply_size() {
        frame->setWidgetResizable(!natural_size->isChecked());
        if (natural_size->isChecked())
            picture->resize(picture->pixmap().size());
    }

    void ue_action_new() override {
        if (!is_editing())
            return;
        ue_action_save();
        pictures->focus_on("fds_tpmc", pictures->add_row({{"fds_tpbh", wf_gettpbh()},
                                                          {"fds_tplx", kind},
                                                          {"fds_bm", owner},
                                                          {"fds_czybm", gs_czybm},
                                                          {"fds_ywdbm", gs_ywdbm}}));
    }

    void ue_action_save() override {
        accept_edits();
        if (!has_changes())
            return;
        for (const DataRow row : pictures->rows())
            require_filled(*pictures, "fds_tpmc", QString("第%1行未输入图片说明！").arg(row.number()), row);
        transact("保存失败！", [&] {
            // There is one at most, since adding a row saves first.
            if (const DataRow added = pictures->find_if(&DataRow::is_new))
                added.set({{"fds_tpbm", wf_gettpbm()}, {"fds_tpbh", wf_gettpbh()}});
            pictures->save();
        });
    }

    void ue_action_del() override {
        if (!is_editing() || !pictures->current())
            return;
        transact("删除失败！", [&] { sqlca.execute("delete from tb_zl_tpzlb where {}"_sql(current_picture())); });
        pictures->discard_row(pictures->current());
    }

    void ue_action_closeedit() override {
        trigger("ue_action_save");
        close();
    }

    void import_picture() {
        ue_action_save();
        if (!pictures->current())
            return;
        const QString path =
            choose_file_to_open("打开文件", "位图文件(*.bmp);;GIF动画文件 (*.gif);;JPG/JPEG格式文件 (*.jpg);;"
                                            "RLE格式文件 (*.rle);;WMF格式文件 (*.wmf)");
        if (path.isEmpty())
            return;
        const QString failure = "图片导入失败!";
        QByteArray content;
        try {
            content = read_picture(path);
        } catch (const Refusal& refused) {
            throw Refusal(failure, refused.text());
        }
        transact(failure, [&] {
            require(sqlca.put_bytes("tb_zl_tpzlb", "fdi_tpnr", content, current_picture()) == 1, failure);
        });
        ue_tpxs();
    }

    const QString kind, owner;
    DataWindow* pictures = grid("dw_1", "d_zl_tpzlb_sheet");
    QScrollArea* frame = new QScrollArea;
    QLabel* picture = named("p_1", new QLabel);
    QCheckBox* natural_size = named("cbx_1", new QCheckBox("原始尺寸"));
};

REGISTER_WINDOW(w_zl_tpwh);
