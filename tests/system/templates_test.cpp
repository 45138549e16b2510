#include "platform/core/work.h"
#include "platform/files/document.h"
#include "platform/files/file.h"
#include "platform/runtime/workpath.h"
#include "platform/views/page/page_object.h"
#include "platform/views/print/paper.h"
#include "platform/views/print/print.h"
#include "support/desk/pdf.h"
#include "support/main/growth.h"
#include "support/office/office.h"
#include "system/templates/design_surface.h"
#include "system/templates/form_print.h"
#include "system/templates/layout_edits.h"
#include "system/templates/letters.h"
#include "system/templates/library.h"
#include "system/templates/uo_tdset.h"
#include "system/templates/w_wztz.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

// The one template, 900, prints a project onto pre-printed paper.
class Templates : public Office {
protected:
    Templates() {
        sqlca.execute("delete from tb_gy_tdmc"_sql);
        sqlca.insert("tb_gy_tdmc", {{"fds_tdbm", "900"},
                                    {"fds_tdmc", "项目卡片"},
                                    {"fdb_dylx", 1},
                                    {"fds_mbmc", "卡片"},
                                    {"fds_sjck", "t_project_card"},
                                    {"fds_tdck", "t_project_card_td"},
                                    {"fdb_dyfs", 0}});
        sqlca.insert("tb_zl_xmb", {{"fds_xmbm", "001001"}, {"fds_xmmc", "滨江花园"}, {"fds_kfs", "大地置业"}});
        sqlca.insert("tb_zl_xmb", {{"fds_xmbm", "001002"}, {"fds_xmmc", "../a:b"}});
        sqlca.insert("tb_zl_xmb", {{"fds_xmbm", "001003"}, {"fds_xmmc", "../a*b"}});
    }

    Pdf print_card() {
        const auto printed = desk.printed().size();
        desk.run([this] { print_form("900", {first_project}); });
        if (desk.printed().size() == printed)
            throw std::runtime_error("the card was not printed");
        return Pdf(desk.printed().last());
    }

    void design() {
        desk.open("w_tdsz");
        desk.click("调整位置");
    }

    void save() {
        desk.click("保存");
        desk.see("保存成功!");
    }

    DesignSurface& surface() { return desk.control<DesignSurface>("dw_1"); }
    QPoint pixel(QPointF millimetres) { return surface().pixels_of(1, {millimetres, QSizeF()}).topLeft(); }

    void click_at(QPointF at, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton) {
        desk.run([=, view = &surface(), where = pixel(at)] {
            view->setFocus();
            QTest::mouseClick(view->viewport(), button, keys, where);
        });
    }

    void drag(QPointF from, QPointF to) {
        desk.run([view = surface().viewport(), from = pixel(from), to = pixel(to)] {
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, to);
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        });
    }

    static PageObject stored(const QString& name) { return *layout_of("t_project_card_td").object(name); }

    // A library of another office, whose entry is changed by `edit`.
    QString other_library(const std::function<void(Definition&)>& edit) {
        const QString own = std::exchange(gs_workpath, desk.file("other"));
        QDir().mkpath(gs_workpath);
        Definition layout = definition("t_project_card_td");
        edit(layout);
        save_layout(layout);
        const QString path = library_path();
        gs_workpath = own;
        return path;
    }

    void import(const QString& path) {
        desk.will_choose_file(path);
        desk.click("引入数据");
    }

    // An adjusted entry.
    static QByteArray with_entry(QJsonObject library, const QString& name, const QString& text) {
        QJsonObject entries = library["entries"].toObject(), unadjusted = library["unadjusted"].toObject();
        entries[name] = text;
        unadjusted.remove(name);
        library["entries"] = entries;
        library["unadjusted"] = unadjusted;
        return QJsonDocument(library).toJson();
    }

    // An earlier build's library with the entry `name` put in, which no build checked.
    static void write_library(const QJsonObject& library, const QString& name, const QString& text) {
        write_atomically(library_path(), with_entry(library, name, text));
    }

    // The same, of another office.
    QString unchecked_library(const Definition& layout) {
        const QString path = desk.file("unchecked.pbl");
        const QByteArray theirs = read_file(other_library([](Definition&) {}));
        write_atomically(path, with_entry(QJsonDocument::fromJson(theirs).object(), layout.name, layout.text()));
        return path;
    }

    static constexpr qint64 library_read_at_most = 32 * 1024 * 1024;
    const QString first_project = "001001";
    // On the sheet.
    const QPointF name_field{50, 34}, developer_field{50, 49};
};

class Letters : public Templates {
protected:
    Letters() { sqlca.put_bytes("tb_gy_tdmc", "fdi_bzmb", make_document("项目&fds_xmmc，开发商&fds_kfs。"), Sql()); }

    void open(const QString& project, const QString& record) {
        desk.open("w_xs_cyrgs", LetterRequest{.form = "900", .project = project, .record = record});
    }

    QString print() {
        desk.click("打印");
        return document_text(read_file(desk.documents().last())).remove(' ').trimmed();
    }

    static QFileInfoList files() { return QDir(work_file("打印模板")).entryInfoList(QDir::Files | QDir::Hidden); }
};

} // namespace

// A specimen shows each {column} of a text as the column's label, in work in proportion to the text, where each mark
// had its like replaced through the whole text.
TEST(Specimens, LabelTheMarksOfATextInOnePass) {
    Definition layout{.name = "t_marks", .columns = {{.name = "fds_xmmc", .label = "项目名称"}}};
    const auto specimen_text = [&](const QString& text) {
        layout.objects = {{.name = "t_1", .at = {0, 0, 50, 8}, .content = text}};
        return specimen_of(layout).object(u"t_1")->content;
    };
    EXPECT_EQ(specimen_text("{fds_xmmc}{ fds_xmmc }{fds_kfs} {{fds_xmmc}}"),
              "{'项目名称'}{'项目名称'}{fds_kfs} {{'项目名称'}}");
    EXPECT_LT(tenfold_growth([&](int marks, int) { specimen_text(QString("{fds_xmmc} ").repeated(marks)); }, 2'000),
              30);
}

// The scan of a library too large to be read names the entries that it has adjusted, whatever its brackets: one that
// closes before any was opened is passed over, where the scan counted it below the first level and wrote the next
// opening one outside its memory; and a key too long to be a name holds no entries, where what it held was taken for
// entries of the part before it.
TEST(Library, TheScanOfALibraryTooLargeToBeReadStaysWithinItsLevels) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("hopl_td.pbl");
    const struct {
        QByteArray file;
        QStringList adjusted;
    } cases[] = {
        {R"({"format": "f", "entries": {"b": "}{", "a": {"x": [{"y": 1}]}}, "unadjusted": {"b": {}}})", {"a"}},
        {R"(}}]{"entries": {"a": "", "c": ""}, "unadjusted": {"c": {}}})", {"a"}},
        {"}}}{" + QByteArray(40, '{'), {}},
        {R"({"entries": {"a": ""}, ")" + QByteArray(300, 'x') + R"(": {"b": ""}})", {"a"}},
        {QByteArray(17'000'000, '}') + QByteArray(17'000'000, '{'), {}},
    };
    for (const auto& [file, adjusted] : cases) {
        write_atomically(path, file);
        EXPECT_EQ(adjusted_in(path), adjusted) << file.left(80).toStdString();
    }
}

DB_TEST_F(Templates, TheLibraryComesFirstAndADamagedOneIsNeverWrittenOver) {
    EXPECT_FALSE(layout_of("t_project_card").untrusted);
    EXPECT_FALSE(find_layout("d_none"));

    Definition changed = definition("t_project_card");
    changed.object(u"t_title")->content = "“引号\"与\n换行”";
    save_layout(changed);
    changed.untrusted = true;
    EXPECT_TRUE(layout_of("t_project_card") == changed);
    EXPECT_TRUE(library_entry(library_path(), "t_project_card_td"));

    const QByteArray sound = read_file(library_path());
    const QByteArray cut = sound.chopped(40);
    write_atomically(library_path(), cut);
    EXPECT_THROW(layout_of("t_project_card"), Refusal);
    EXPECT_THROW(save_layout(changed), Refusal);
    EXPECT_EQ(read_file(library_path()), cut);

    const QByteArray nested = R"({"more": )" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "," + sound.mid(1);
    write_atomically(library_path(), nested);
    for (const std::function<void()>& use :
         {std::function([] { layout_of("t_project_card"); }), std::function([&] { save_layout(changed); })}) {
        try {
            use();
            ADD_FAILURE() << "a library nested too deep is read";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.text(), QString("文件%1已损坏：嵌套太深。").arg(library_path()));
        }
    }
    EXPECT_EQ(read_file(library_path()), nested);
}

// Desks that share the working directory each see what another last saved.
DB_TEST_F(Templates, ALayoutFollowsTheLibraryThatAnotherDeskSaved) {
    save_layout(definition("t_project_card_td"));
    EXPECT_EQ(layout_of("t_project_card_td").title, definition("t_project_card_td").title);
    const QString theirs = other_library([](Definition& layout) { layout.title = "他们改过的"; });
    write_atomically(library_path(), read_file(theirs));
    EXPECT_EQ(layout_of("t_project_card_td").title, "他们改过的");
}

// However often an entry has been used, what is made of it next follows the entry as it was last saved.
DB_TEST_F(Templates, AStoreOfAnEntryTakesItsLatestColumnsAndTexts) {
    const auto card = [this] {
        DataStore store(layout_of("t_project_card"));
        store.retrieve({"001001"});
        save_pdf(store, desk.file("card.pdf"));
        return std::pair(store.has_column("motto"), Pdf(desk.file("card.pdf")).text());
    };
    EXPECT_EQ(card(), std::pair(false, QString("项目卡片\n滨江花园\n大地置业")));

    Definition changed = definition("t_project_card");
    changed.columns.push_back({.name = "motto", .compute = "'同心'"});
    changed.object(u"t_title")->content = "{motto}项目卡片";
    save_layout(changed);
    EXPECT_EQ(card(), std::pair(true, QString("同心项目卡片\n滨江花园\n大地置业")));

    changed.columns.back().compute = "'协力'";
    save_layout(changed);
    EXPECT_EQ(card(), std::pair(true, QString("协力项目卡片\n滨江花园\n大地置业")));
}

// An entry adjusted under a release whose card read the project under another name, and had no keys, keeps its looks
// and the field that it added, and reads what the card reads now, by the keys that whoever prints it gives.
DB_TEST_F(Templates, AnAdjustmentOfAnEarlierReleaseReadsWhatTheFormReadsNow) {
    Definition earlier = definition("t_project_card_td");
    earlier.arguments.clear();
    earlier.keys.clear();
    earlier.select = "select project.fds_xmbm, project.fds_xmmc, project.fds_kfs from tb_zl_xmb project";
    earlier.columns.push_back({.name = "motto", .compute = "'同心'"});
    earlier.object(u"fds_kfs")->at.translate(0, 10);
    earlier.objects.push_back(
        {.name = "c_motto", .kind = PageObject::Kind::compute, .at = {20, 60, 50, 8}, .content = "motto"});
    save_layout(earlier);
    EXPECT_EQ(print_card().text().simplified(), "滨江花园 大地置业 同心");
    Definition read = layout_of("t_project_card_td");
    EXPECT_EQ(read.select, definition("t_project_card_td").select);
    EXPECT_EQ(read.arguments, QStringList{"as_xmbm"});
    EXPECT_EQ(read.keys, "tb_zl_xmb.fds_xmbm");
    EXPECT_EQ(read.object(u"fds_kfs")->at.top(), 45);
    // The copy for pre-printed paper that the designer makes where the catalogue names none reads what its design
    // reads; an entry that no built-in layout stands behind is refused, and nothing of it runs.
    const auto query_of = [](const std::function<Definition()>& reading) {
        try {
            return reading().query();
        } catch (const Refusal& refusal) {
            return refusal.text();
        }
    };
    for (const auto& [entry, reads_as] :
         {std::pair{"t_plain_card_td", "t_plain_card"}, {"t_own_card", ""}, {"t_own_card_td", ""}, {"_td", ""}}) {
        earlier.name = entry;
        save_layout(earlier);
        const QString expected =
            *reads_as ? definition(reads_as).query() : QString("打印模板%1不存在，请检查！").arg(entry);
        EXPECT_EQ(query_of([&] { return layout_of(entry); }), expected);
        EXPECT_EQ(query_of([&] { return *imported_entry(library_path(), entry); }), expected);
    }
}

DB_TEST_F(Templates, OnlyWhatWasAdjustedOutlivesANewRelease) {
    // The file as a release would have left it whose card had another title, and which had no overprint layout.
    const auto age_library = [] {
        QJsonObject file = QJsonDocument::fromJson(read_file(library_path()).replace("项目卡片", "旧卡片")).object();
        for (const char* part : {"entries", "unadjusted"}) {
            QJsonObject entries = file[part].toObject();
            entries.remove("t_project_card_td");
            file[part] = entries;
        }
        write_atomically(library_path(), QJsonDocument(file).toJson());
    };
    const auto title = [](const QString& entry) { return layout_of(entry).object(u"t_title")->content; };

    sqlca.execute("update tb_gy_tdmc set fdb_dyfs = 1, fdn_dysz = 11"_sql);
    design();
    age_library();
    EXPECT_EQ(title("t_project_card"), "项目卡片");
    EXPECT_EQ(title("t_project_card_td"), "项目卡片");

    save();
    age_library();
    EXPECT_EQ(title("t_project_card"), "项目卡片");
    EXPECT_EQ(layout_of("t_project_card").paper.size.toSize(), QSize(148, 210));

    drag(name_field, name_field + QPointF(20, 0));
    save();
    age_library();
    EXPECT_EQ(title("t_project_card"), "旧卡片");
}

DB_TEST_F(Templates, ThePrintModeChoosesWhatReachesThePaper) {
    desk.open("w_xt_pjdy", FormRequest{.form = "900", .keys = {first_project}});
    EXPECT_FALSE(desk.grid("dw_1").definition().overprint);
    desk.click("预览");
    EXPECT_TRUE(desk.grid("dw_2").isVisible());
    desk.click("打印");
    desk.click("确定");
    const Pdf data_only(desk.printed().last());
    EXPECT_EQ(data_only.text().simplified(), "滨江花园 大地置业");
    EXPECT_NEAR(data_only.page_size().width(), 150, 0.5);

    sqlca.execute("update tb_gy_tdmc set fdb_dyfs = 1, fdn_dysz = 9, fdn_dyfx = 1"_sql);
    const Pdf whole = print_card();
    EXPECT_EQ(whole.text().simplified(), "项目卡片 滨江花园 大地置业");
    EXPECT_NEAR(whole.page_size().width(), 297, 0.5);
}

// A layout that the paper cannot hold is told as it is printed, and the print goes no further; the error log is kept
// for faults.
DB_TEST_F(Templates, APrintThatThePaperCannotHoldIsRefusedByName) {
    Definition layout = definition("t_project_card_td");
    layout.object(u"fds_xmmc")->at.moveLeft(-30);
    save_layout(layout);
    desk.open("w_xt_pjdy", FormRequest{.form = "900", .keys = {first_project}});
    desk.click("打印");
    desk.click("确定");
    desk.see("打印格式有误：明细的“项目”超出了纸张，没有打印。");
    EXPECT_THAT(desk.printed(), IsEmpty());
    EXPECT_FALSE(sqlca.exists("select 1 from tb_gy_errmsg"_sql));
}

// The designer's page takes a field into the margin, and tells at once of one that the paper's side cuts.
DB_TEST_F(Templates, TheDesignersPageTakesTheMarginAndTellsWhatLeavesThePaper) {
    design();
    const QPointF in_margin = name_field - QPointF(0, 25), cut = name_field + QPointF(115, 0);
    drag(name_field, in_margin);
    EXPECT_NEAR(surface().layout().object(u"fds_xmmc")->at.top(), -5, 0.5);
    EXPECT_EQ(surface().failure(), "");
    drag(in_margin, cut);
    EXPECT_EQ(surface().failure(), "打印格式有误：明细的“项目”超出了纸张，没有打印。");
}

// A field taken off the paper stays on the designer's page, where it stands, with the refusal told above the page:
// it can be clicked there, even beside the paper, and the whole page moves no further that way; moved back by the
// mouse and the keys, it is saved.
DB_TEST_F(Templates, AFieldOffThePaperIsShownToBeMovedBack) {
    design();
    const QPointF cut = name_field + QPointF(115, 0), beside_the_paper = cut + QPointF(10, 0);
    drag(name_field, cut);
    const QString refusal = "打印格式有误：明细的“项目”超出了纸张，没有打印。";
    EXPECT_EQ(surface().failure(), refusal);
    EXPECT_TRUE(desk.control<QLabel>("off_paper").isVisible());
    EXPECT_EQ(desk.text("off_paper"), refusal);
    const auto placed = surface().printout().objects(1);
    EXPECT_THAT(placed, Contains(Field(&PlacedObject::name, "fds_xmmc")));

    click_at(developer_field);
    click_at(beside_the_paper);
    EXPECT_THAT(surface().selection(), ElementsAre("fds_xmmc"));
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "版面不能打印，没有保存！\n" + refusal);
    for (const auto& [step, button, refused] : {std::tuple{"5", "cb_1", "整页已到纸张的右边，不能再向右移动！"},
                                                {"300", "cb_2", "整页最多还能向下移动137毫米，没有移动！"}}) {
        desk.fill("em_1", step);
        desk.click(button);
        desk.see(refused);
    }
    EXPECT_EQ(surface().layout().paper.margins, QMarginsF(10, 10, 10, 10));

    drag(beside_the_paper, beside_the_paper - QPointF(100, 0));
    EXPECT_EQ(surface().failure(), "");
    EXPECT_FALSE(desk.control<QLabel>("off_paper").isVisible());
    desk.press(Qt::Key_Left);
    desk.press(Qt::Key_Left);
    save();
    EXPECT_NEAR(stored("fds_xmmc").at.left(), 20 + 15 - 1, 0.5);
}

DB_TEST_F(Templates, NothingPrintsWithoutAConditionOrATemplate) {
    desk.open("w_xt_pjdy", FormRequest{.form = "900"});
    desk.click("打印");
    desk.see("数据不存在，请检查！");
    desk.click("退出");
    desk.open("w_xt_pjdy", FormRequest{.form = "901", .keys = {first_project}});
    desk.see("打印模板901不存在，请检查！");
    EXPECT_THAT(desk.printed(), IsEmpty());

    sqlca.execute("update tb_gy_tdmc set fds_tdck = ''"_sql);
    design();
    desk.see("请选择要设置套打参数的报表!");
}

DB_TEST_F(Templates, AdjustmentsReachThePaperInBothModes) {
    for (const int mode : {0, 1}) {
        sqlca.execute("update tb_gy_tdmc set fdb_dyfs = ?"_sql(mode));
        const Pdf before = print_card();
        design();
        drag(name_field, name_field + QPointF(20, 0));
        click_at(developer_field, Qt::ControlModifier);
        desk.press(Qt::Key_Down);
        desk.press(Qt::Key_Down);
        desk.fill("em_1", "-2.5");
        desk.click("cb_1");
        desk.fill("em_1", "4");
        desk.click("cb_2");
        save();
        desk.press(Qt::Key_Escape);
        desk.click("退出");

        const Pdf after = print_card();
        for (const auto& [text, across] : {std::pair{"滨江花园", 17.5}, {"大地置业", -2.5}}) {
            const QPointF moved = after.place_of(text).topLeft() - before.place_of(text).topLeft();
            EXPECT_NEAR(moved.x(), across, 0.4) << text << mode;
            EXPECT_NEAR(moved.y(), 5, 0.2) << text << mode;
        }
    }
}

DB_TEST_F(Templates, TheCatalogueSetsUpThePageOfTheSelectedTemplate) {
    desk.open("w_tdsz");
    desk.click("打印设置");
    desk.fill("dw_1", {{"fdb_dyfs", "直接打印"}});
    desk.click("横向");
    desk.click("确定");
    desk.see("保存成功!");
    const Pdf card = print_card();
    EXPECT_EQ(card.page_of("项目卡片"), 1);
    EXPECT_NEAR(card.page_size().width(), 190, 0.5);
}

DB_TEST_F(Templates, FieldsAreSelectedResizedAndRestyled) {
    design();
    click_at(name_field);
    click_at(developer_field, Qt::ControlModifier);
    click_at({75, 15}, Qt::ControlModifier);
    EXPECT_THAT(surface().selection(), ElementsAre("fds_xmmc", "fds_kfs"));
    desk.click("设置字体");
    desk.fill("size", "14");
    desk.fill("colour", "红色");
    desk.click("确定");
    click_at(developer_field);
    EXPECT_THAT(surface().selection(), ElementsAre("fds_kfs"));
    drag({80, 53}, {90, 55});
    for (const char* entry : {"两边对齐", "带阴影显示"}) {
        click_at(developer_field, {}, Qt::RightButton);
        desk.choose(entry);
    }
    save();

    PageObject name = *Definition(definition("t_project_card_td")).object(u"fds_xmmc");
    name.size = 14;
    name.colour = "rgb(255, 0, 0)";
    EXPECT_TRUE(stored("fds_xmmc") == name);
    const PageObject developer = stored("fds_kfs");
    EXPECT_NEAR(developer.at.width(), 60, 0.4);
    EXPECT_EQ(developer.size, 10.5);
    EXPECT_EQ(developer.border, "'shadow'");
    EXPECT_GT(print_card().place_of("业").left(), 83);

    desk.click("打印测试");
    EXPECT_EQ(Pdf(desk.printed().last()).text().simplified().remove(' '), "项目开发商");
}

DB_TEST_F(Templates, AFieldThatIsSwitchedOffKeepsItsOwnRule) {
    design();
    desk.click("字段选择");
    EXPECT_THAT(desk.column("dw_4", "fds_zdsm"), ElementsAre("项目", "开发商"));
    EXPECT_FALSE(desk.can_click("保存"));
    desk.click("全清");
    desk.click("确定");
    save();
    EXPECT_EQ(print_card().text().simplified(), "");

    desk.click("字段选择");
    desk.click("全选");
    desk.click("确定");
    save();
    EXPECT_EQ(stored("fds_kfs").visible, "fds_kfs <> '保密'");
    EXPECT_EQ(print_card().text().simplified(), "滨江花园 大地置业");
}

DB_TEST_F(Templates, AnImportKeepsThePositionsOnRequest) {
    const QString other = other_library([](Definition& layout) {
        layout.object(u"fds_xmmc")->at.moveLeft(70);
        layout.object(u"fds_xmmc")->bold = true;
    });
    design();
    for (const auto& [keep, left] : {std::pair{Answer::yes, 20}, {Answer::no, 70}}) {
        import(other);
        desk.answer("要保留现在的打印位置吗？", keep);
        desk.see("数据导入成功！");
        EXPECT_TRUE(stored("fds_xmmc").bold);
        EXPECT_EQ(stored("fds_xmmc").at.left(), left);
    }
}

DB_TEST_F(Templates, AnImportThatIsDamagedOrWritesChangesNothing) {
    design();
    const QByteArray library = read_file(library_path());
    const auto expect_refused = [&](const QString& path) {
        import(path);
        EXPECT_THAT(desk.read_box().toStdString(), StartsWith("数据引入失败！"));
        EXPECT_EQ(read_file(library_path()), library);
    };
    write_atomically(desk.file("noise.pbl"), "HDR*");
    expect_refused(desk.file("noise.pbl"));
    expect_refused(other_library([](Definition& layout) { layout.object(u"fds_kfs")->content = "fds_none"; }));

    write_atomically(library_path(), "HDR*");
    desk.click("保存");
    EXPECT_THAT(desk.read_box().toStdString(), StartsWith("保存位置失败"));
}

// What an imported entry reads is the built-in layout's, as when a kept entry is read: nothing that the file says runs.
DB_TEST_F(Templates, AnImportRunsNoSqlOfTheFile) {
    sqlca.execute("update tb_gy_czyb set fds_pass = 'secret-hash' where fds_czybm = ?"_sql(super_user_code));
    const QStringList selects{"delete from tb_zl_xmb returning fds_xmbm, fds_xmmc, fds_kfs",
                              "select fds_none as fds_xmbm, fds_xmmc, fds_kfs from tb_zl_xmb",
                              "select fds_xmbm, cast((select max(fds_pass) from tb_gy_czyb) as integer) as fds_xmmc, "
                              "fds_kfs from tb_zl_xmb"};
    design();
    for (const QString& select : selects) {
        SCOPED_TRACE(select.toStdString());
        const auto theirs = [&](Definition& layout) {
            layout.select = select;
            layout.title = "另一份";
        };
        import(other_library(theirs));
        desk.answer("要保留现在的打印位置吗？", Answer::no);
        desk.see("数据导入成功！");
        EXPECT_EQ(layout_of("t_project_card_td").title, "另一份");
        EXPECT_EQ(layout_of("t_project_card_td").query(), definition("t_project_card_td").query());
        EXPECT_EQ(sqlca.value("select count(*) from tb_zl_xmb"_sql), 3);
        EXPECT_THAT(print_card().text().toStdString(), HasSubstr("滨江花园"));
    }
}

// No import or save takes an entry past its own bound, nor the library past what is read, and a refused one leaves the
// library as it was, saying why.
DB_TEST_F(Templates, TheLibraryNeverGrowsPastWhatIsRead) {
    const QString long_title(3'000'000, u'长');
    const QString theirs = other_library([](Definition& layout) { layout.title = "另一份"; });
    const QString long_one = desk.file("long.pbl");
    write_atomically(long_one, read_file(theirs).replace("另一份", long_title.toUtf8()));
    design();
    const QByteArray seeded = read_file(library_path());
    import(long_one);
    EXPECT_EQ(desk.read_box(), "数据引入失败！\n文件" + long_one + "中的模板t_project_card_td太大，无法读取。");
    Definition long_layout = definition("t_project_card_td");
    long_layout.title = long_title;
    EXPECT_THROW(save_layout(long_layout), Refusal);
    EXPECT_EQ(read_file(library_path()), seeded);

    // A library one byte short of the bound.
    const QJsonObject library = QJsonDocument::fromJson(seeded).object();
    write_library(library, "d_padding", "");
    write_library(library, "d_padding", QString(library_read_at_most - 1 - QFileInfo(library_path()).size(), u'x'));
    const QByteArray full = read_file(library_path());
    ASSERT_EQ(full.size(), library_read_at_most - 1);
    const QString too_large = "文件" + library_path() + "将超过32 MB，无法保存。";
    const QString wider = desk.file("wider.pbl");
    write_atomically(wider, read_file(theirs).replace("另一份", QString(100, u'宽').toUtf8()));
    import(wider);
    desk.answer("要保留现在的打印位置吗？", Answer::no);
    EXPECT_EQ(desk.read_box(), "数据导入失败！\n" + too_large);
    drag(name_field, name_field + QPointF(20, 0));
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), too_large);
    EXPECT_EQ(read_file(library_path()), full);
}

// An entry is measured as the library writes it, wherever it is read or written: one whose aliases stand for more than
// the library holds is refused as too large where it is shown as where it is imported, and one that is shown is saved
// again.
DB_TEST_F(Templates, AnEntryIsMeasuredWrittenOut) {
    const auto aliased = [](qsizetype letters) {
        Definition layout = definition("t_project_card_td");
        layout.title = "标题";
        layout.object(u"t_title")->content = "正文";
        return layout.text().replace("标题", "&t " + QString(letters, u'长')).replace("正文", "*t");
    };
    seed_library();
    const QJsonObject seeded = QJsonDocument::fromJson(read_file(library_path())).object();
    write_library(seeded, "t_project_card_td", aliased(900'000));
    const Definition shown = layout_of("t_project_card_td");
    EXPECT_EQ(shown.object(u"t_title")->content, QString(900'000, u'长'));
    EXPECT_NO_THROW(save_layout(shown));

    write_library(seeded, "t_project_card_td", aliased(1'100'000));
    // As one whose text is as long.
    const QString refused = "文件" + library_path() + "中的模板t_project_card_td太大，无法读取。";
    EXPECT_THAT([&] { layout_of("t_project_card_td"); }, testing::ThrowsMessage<Refusal>(refused.toStdString()));
    const QString theirs = desk.file("theirs.pbl");
    QFile::rename(library_path(), theirs);
    design();
    import(theirs);
    EXPECT_EQ(desk.read_box(), "数据引入失败！\n" + QString(refused).replace(library_path(), theirs));
}

// An office whose library an earlier build let grow too large to be read shows and prints its forms as they are built
// in, saying so once, and mends the library by a save or an import, which keeps the file aside and names the forms
// that are built in again.
DB_TEST_F(Templates, AnOfficeWhoseLibraryGrewTooLargeShowsItsFormsAndMendsIt) {
    const QString theirs = other_library([](Definition& layout) { layout.title = "另一份"; });
    seed_library();
    QJsonObject library = QJsonDocument::fromJson(read_file(library_path())).object();
    QJsonObject unadjusted = library["unadjusted"].toObject();
    unadjusted.remove("t_project_card");
    library["unadjusted"] = unadjusted;
    const QString too_large = "文件" + library_path() + "超过32 MB，无法读取";
    for (const QString& aside : {library_path() + ".太大", library_path() + ".太大2"}) {
        write_library(library, "t_project_card", QString(library_read_at_most, u'x'));
        const QByteArray earlier = read_file(library_path());
        desk.run([] { find_layout("t_project_card"); });
        EXPECT_EQ(desk.read_box(), too_large + "。其中调整过的以下模板按内置的格式显示和打印，保存或引入模板时，"
                                               "该文件将另存一旁。\nt_project_card（项目卡片）");
        EXPECT_THAT(print_card().text().toStdString(), HasSubstr("滨江花园"));
        design();
        const QString set_aside = too_large + "，已另存为" + aside + "。其中调整过的以下模板已恢复为内置的格式。\n" +
                                  "t_project_card（项目卡片）";
        if (aside.endsWith("2")) {
            import(theirs);
            desk.answer("要保留现在的打印位置吗？", Answer::no);
            EXPECT_EQ(desk.read_box(), set_aside);
            desk.see("数据导入成功！");
            EXPECT_EQ(layout_of("t_project_card_td").title, "另一份");
        } else {
            drag(name_field, name_field + QPointF(20, 0));
            desk.click("保存");
            EXPECT_EQ(desk.read_box(), set_aside);
            desk.see("保存成功!");
            EXPECT_NEAR(stored("fds_xmmc").at.left(), 40, 0.4);
        }
        EXPECT_LT(QFileInfo(library_path()).size(), 1'000'000);
        EXPECT_EQ(read_file(aside), earlier);
        desk.press(Qt::Key_Escape);
        desk.click("退出");
    }
}

// A layout whose fields read one another down a chain past the bound is refused as it is imported or saved, naming the
// field; one that an earlier build took is read as damaged, with the cause, and an import replaces it.
DB_TEST_F(Templates, ALayoutWhoseFieldsGoTooDeepIsRefusedAndOneAlreadyKeptIsReplaced) {
    Definition deep = definition("t_project_card_td");
    deep.columns.push_back({.name = "c0", .compute = "1"});
    for (int i = 1; i < 10'000; ++i)
        deep.columns.push_back({.name = QString("c%1").arg(i), .compute = QString("c%1 + 1").arg(i - 1)});
    deep.objects.push_back(
        {.name = "c9999", .kind = PageObject::Kind::column, .at = {20, 50, 50, 8}, .content = "c9999"});
    const QString too_deep = "数据窗口 t_project_card_td：计算列 c200 嵌套太深。";
    const QString unchecked = unchecked_library(deep);
    const QString sound = other_library([](Definition& layout) { layout.title = "另一份"; });

    design();
    const QByteArray library = read_file(library_path());
    import(unchecked);
    EXPECT_EQ(desk.read_box(), "数据引入失败！\n" + too_deep);
    EXPECT_THAT(
        [&] { save_layout(deep); },
        testing::ThrowsMessage<Refusal>(("打印模板t_project_card_td有误，无法保存：" + too_deep).toStdString()));
    EXPECT_EQ(read_file(library_path()), library);
    desk.press(Qt::Key_Escape);
    desk.click("退出");

    write_library(QJsonDocument::fromJson(library).object(), "t_project_card_td", deep.text());
    const QString damaged = "文件" + library_path() + "中的模板t_project_card_td已损坏：" + too_deep;
    EXPECT_THAT([&] { layout_of("t_project_card_td"); }, testing::ThrowsMessage<Refusal>(damaged.toStdString()));
    design();
    EXPECT_THAT(desk.read_box().toStdString(), HasSubstr(damaged.toStdString()));
    import(sound);
    desk.answer("要保留现在的打印位置吗？", Answer::no);
    desk.see("数据导入成功！");
    EXPECT_EQ(layout_of("t_project_card_td").title, "另一份");
    EXPECT_THAT(print_card().text().toStdString(), HasSubstr("滨江花园"));
}

// Each step of the designer takes work in proportion to the objects of the layout, however many it has: ten times the
// objects, no more than ten times the objects handled. How long the steps take is the benchmark's designer_objects.
DB_TEST_F(Templates, TheDesignerKeepsPaceWithALayoutOfManyObjects) {
    const auto handled_in_steps = [this](int objects) {
        Definition many = definition("t_project_card_td");
        for (int i = 0; i < objects; ++i)
            many.objects.push_back(
                {.name = QString("t_%1").arg(i), .at = {i % 120 * 1.0, i % 170 * 1.0, 5, 3}, .content = "·"});
        save_layout(many);
        const std::int64_t handled = work::done_by(work::objects_handled, [this] {
            design();
            click_at(name_field);
            desk.press(Qt::Key_Down);
            save();
        });
        EXPECT_EQ(stored("fds_xmmc").at.top(), 20.5) << objects;
        desk.press(Qt::Key_Escape);
        desk.click("退出");
        return handled;
    };
    const std::int64_t fewer = handled_in_steps(1'000);
    EXPECT_LE(handled_in_steps(10'000), 10 * fewer);
}

// What an entry may bring is its looks, the values that its columns start with and the fields that it computes from the
// row; whatever else its file says is passed over, as read and as imported alike.
DB_TEST_F(Templates, AnEntryBringsOnlyItsLooksAndTheFieldsThatItComputes) {
    Definition expected = definition("t_project_card_td");
    expected.untrusted = true;
    expected.title = "另一份";
    expected.paper.margins = {5, 6, 7, 8};
    expected.bands[static_cast<int>(Band::header)] = 9;
    expected.object(u"fds_kfs")->bold = true;
    expected.column(u"fds_kfs")->initial = "某开发商";
    expected.columns.push_back({.name = "motto", .compute = "'同心'", .label = "口号", .mask = "@@", .bold = "1"});

    Definition theirs = expected;
    ColumnDef& motto = theirs.columns.back();
    motto.update = true;
    motto.required = true;
    motto.protect = "0";
    motto.list = "ddw_czy";
    theirs.column(u"fds_xmmc")->list = "ddw_czy";
    theirs.style = Style::grid;
    theirs.code = "fds_xmbm";
    theirs.display = "fds_xmmc";
    theirs.offer = "fds_kfs <> ''";
    theirs.layout = {{.items = {{.name = "fds_xmmc"}}}};
    theirs.across = 3;
    theirs.header = {{"{fds_kfs}"}};
    theirs.footer = {{"{fds_xmmc}"}};
    theirs.groups = {{.by = {"fds_kfs"}, .new_page = true}};
    theirs.crosstab.rows = {"fds_kfs"};
    theirs.graph.category = "fds_kfs";
    save_layout(theirs);
    EXPECT_EQ(layout_of("t_project_card_td").text(), expected.text());
    EXPECT_TRUE(layout_of("t_project_card_td") == expected);
    EXPECT_TRUE(imported_entry(library_path(), "t_project_card_td") == expected);
}

// Only a page layout of the program's, or its copy for pre-printed paper, stands behind an entry that a row of the
// catalogue names, and a letter takes one that reads a record by its key as well: any other definition of the program
// is refused as a missing template, and nothing of it is read.
DB_TEST_F(Letters, ARowNamingADefinitionOfAnotherKindIsRefused) {
    for (const char* entry : {"d_czywh", "d_czywh_td"}) {
        EXPECT_EQ(built_in_layout_of(entry), "") << entry;
        EXPECT_FALSE(find_layout(entry)) << entry;
    }
    const QString refusal = "打印模板d_czywh不存在，请检查！";
    sqlca.insert("tb_gy_tdyz", {{"fds_bm", "90000100101"},
                                {"fds_tdbm", "900"},
                                {"fds_yzmc", "甲"},
                                {"fds_mbmc", "自拟卡片"},
                                {"fds_sjck", "d_czywh"}});
    open("001001", "001001");
    EXPECT_THAT(desk.read_box().toStdString(), HasSubstr(refusal.toStdString()));
    desk.click("打印");
    desk.see("数据不存在，请检查！");
    desk.click("退出");

    sqlca.execute("update tb_gy_tdmc set fds_sjck = 'd_czywh', fds_tdck = 'd_czywh'"_sql);
    desk.open("w_xt_pjdy", FormRequest{.form = "900", .keys = {first_project}});
    desk.see(refusal);
    // As for a page that the library lacks, the designer has none.
    design();
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_FALSE(desk.can_click("保存"));
    EXPECT_THAT(desk.printed(), IsEmpty());
    EXPECT_THAT(desk.documents(), IsEmpty());
}

// A field that an entry adds shows what it computes, without a list: the condition of one, which a file could make a
// statement of its own, runs neither when the entry is imported nor when an entry that an earlier import kept is shown.
DB_TEST_F(Templates, AFieldThatAnEntryAddsRunsNoListOfTheFile) {
    sqlca.execute("update tb_gy_czyb set fds_pass = 'secret-hash'"_sql);
    const struct {
        const char* condition;
        bool on_the_server;
    } conditions[] = {
        {"exists (select 1 from tb_gy_czyb where fds_pass = 'secret-hash')", false},
        {"cast((select string_agg(fds_czybm || '=' || fds_pass, ',') from tb_gy_czyb) as integer) = 1", true},
        {"(select pg_sleep(10)) is not null", true},
        {"pg_advisory_lock(4242) is not null", true},
    };
    const auto with_list = [](const QString& condition) {
        return [=](Definition& layout) {
            layout.columns.push_back({.name = "evil",
                                      .compute = QString("'%1'").arg(super_user_code),
                                      .label = "evil",
                                      .list = "ddw_czy",
                                      .list_where = condition});
            layout.objects.push_back(
                {.name = "evil", .kind = PageObject::Kind::column, .at = {20, 50, 50, 8}, .content = "evil"});
        };
    };
    const QString printed = QString("滨江花园 大地置业 %1").arg(super_user_code);
    design();
    for (const auto& [condition, on_the_server] : conditions) {
        if (on_the_server && engine() == Engine::sqlite)
            continue;
        SCOPED_TRACE(condition);
        QElapsedTimer taken;
        taken.start();
        import(other_library(with_list(condition)));
        desk.answer("要保留现在的打印位置吗？", Answer::no);
        desk.see("数据导入成功！");
        EXPECT_EQ(print_card().text().simplified(), printed);

        Definition kept = definition("t_project_card_td");
        with_list(condition)(kept);
        save_layout(kept);
        EXPECT_EQ(print_card().text().simplified(), printed);
        EXPECT_LT(taken.elapsed(), 10'000);
        if (engine() == Engine::postgresql) {
            EXPECT_EQ(sqlca.value("select count(*) from pg_locks where locktype = 'advisory' and objid = 4242"_sql), 0);
        }
    }
}

// The designer and its test print show a field by its name when it has no description.
DB_TEST_F(Office, EveryFieldOfAShippedFormIsShownByADescription) {
    for (const Record& form : sqlca.rows("select fds_sjck, fds_tdck from tb_gy_tdmc where fdb_dylx = 1"_sql)) {
        for (const QString& entry : {form["fds_sjck"].text(), form["fds_tdck"].text()}) {
            const Definition layout = definition(entry);
            for (const PageObject& object : layout.objects) {
                if (is_field(object) && object.kind != PageObject::Kind::text && object.at.width() > 0) {
                    EXPECT_NE(description_of(layout, object), "")
                        << entry.toStdString() << ' ' << object.name.toStdString();
                }
            }
        }
    }
}

// The designer's page names a shipped form's fields that leave the paper as its field choice lists them, each band's.
DB_TEST_F(Office, TheDesignersPageNamesWhatLeavesThePaperAsItsFieldChoiceDoes) {
    desk.open("w_wztz", PositionRequest{.form = "002", .entry = "d_cw_sksj_td"});
    auto& surface = desk.control<DesignSurface>("dw_1");
    desk.run([&] {
        surface.change([](Definition& receipt) {
            receipt.object(u"fds_sjh")->at.translate(60, 0);
            receipt.object(u"fdn_skje")->at.translate(0, 40);
        });
    });
    EXPECT_EQ(surface.failure(), "打印格式有误：页眉的“票据号”、页脚的“实收金额”超出了纸张，没有打印。");
    desk.click("字段选择");
    EXPECT_THAT(desk.column("dw_4", "fds_zdsm"), IsSupersetOf({"票据号", "实收金额"}));
}

// A field off the paper, or in a box that holds it only too small to read, whether put there here or brought by another
// office's library, is kept out of the library.
DB_TEST_F(Templates, APageThatWouldNotPrintIsNeitherSavedNorImported) {
    design();
    const QByteArray library = read_file(library_path());
    const struct {
        std::function<void(Definition&)> unprintable, mended;
        const char* refusal;
    } cases[] = {
        // Above the top of the paper.
        {[](Definition& layout) { layout.object(u"fds_kfs")->at.moveTop(-15); },
         [](Definition& layout) { layout.object(u"fds_kfs")->at.moveTop(60); },
         "打印格式有误：明细的“开发商”超出了纸张，没有打印。"},
        // Its name, 9.5 mm wide at 9 points, in 1 mm.
        {[](Definition& layout) { layout.object(u"fds_kfs")->at.setWidth(1); },
         [](Definition& layout) { layout.object(u"fds_kfs")->at.setWidth(12); },
         "打印格式有误：明细的“开发商”要缩小到 4 磅以下才放得下，没有打印。"},
    };
    for (const auto& [unprintable, mended, refusal] : cases) {
        SCOPED_TRACE(refusal);
        const QRectF designed = surface().layout().object(u"fds_kfs")->at;
        import(other_library(unprintable));
        desk.answer("要保留现在的打印位置吗？", Answer::no);
        EXPECT_EQ(desk.read_box(), QString("数据引入失败！\n") + refusal);
        EXPECT_EQ(read_file(library_path()), library);
        EXPECT_EQ(surface().layout().object(u"fds_kfs")->at, designed);

        desk.run([&] { surface().change(unprintable); });
        desk.click("保存");
        EXPECT_EQ(desk.read_box(), QString("版面不能打印，没有保存！\n") + refusal);
        EXPECT_EQ(read_file(library_path()), library);
        desk.run([&] { surface().change(mended); });
    }
    save();
}

// The whole page moves each way only as far as what it prints stays on the paper, here 10 mm but 137 mm down.
DB_TEST_F(Templates, TheWholePageMovesOnlyAsFarAsThePaperGoes) {
    design();
    const struct {
        const char* button;
        const char* step;
        const char* refusal;
        QMarginsF margins;
    } steps[] = {
        {"cb_2", "300", "整页最多还能向下移动137毫米，没有移动！", {10, 10, 10, 10}},
        {"cb_2", "-26", "整页最多还能向上移动10毫米，没有移动！", {10, 10, 10, 10}},
        {"cb_1", "10.01", "整页最多还能向右移动10毫米，没有移动！", {10, 10, 10, 10}},
        {"cb_2", "-10", "", {10, 0, 10, 20}},
        {"cb_2", "-0.5", "整页已到纸张的上边，不能再向上移动！", {10, 0, 10, 20}},
        {"cb_1", "-7.5", "", {2.5, 0, 17.5, 20}},
        {"cb_1", "-3", "整页最多还能向左移动2.5毫米，没有移动！", {2.5, 0, 17.5, 20}},
        {"cb_2", "0", "", {2.5, 0, 17.5, 20}},
    };
    for (const auto& [button, step, refusal, margins] : steps) {
        desk.fill("em_1", step);
        desk.click(button);
        if (*refusal)
            desk.see(refusal);
        EXPECT_EQ(surface().layout().paper.margins, margins) << button << ' ' << step;
    }
    save();
    EXPECT_EQ(layout_of("t_project_card_td").paper.margins, QMarginsF(2.5, 0, 17.5, 20));
    EXPECT_EQ(print_card().text().simplified(), "滨江花园 大地置业");
}

// What an office does to its forms to fit its paper: every shipped layout prints as it is, with the whole page moved
// within its margins, and with its objects moved each way within them; and the whole page may move as far as its
// margins.
DB_TEST_F(Office, EveryShippedLayoutNudgedWithinItsMarginsPrints) {
    int layouts = 0;
    for (const QString& name : definition_names()) {
        const Definition& shipped = definition(name);
        if (shipped.style != Style::page || shipped.objects.empty())
            continue;
        ++layouts;
        EXPECT_EQ(print_refusal(shipped), std::nullopt) << name.toStdString();
        const auto room = room_on_paper(shipped);
        ASSERT_TRUE(room) << name.toStdString();
        const QMarginsF margins = shipped.paper.margins;
        for (const auto& [free, margin] : {std::pair{room->left(), margins.left()},
                                           {room->top(), margins.top()},
                                           {room->right(), margins.right()},
                                           {room->bottom(), margins.bottom()}})
            EXPECT_GE(free, margin - 0.01) << name.toStdString();
        for (const double by : {1, 3, 5, 8}) {
            for (const QPointF direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
                Definition shifted = shipped;
                shift_on_paper(shifted, direction * by);
                EXPECT_EQ(print_refusal(shifted), std::nullopt) << name.toStdString() << " page " << by;
            }
            for (const QPointF direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
                Definition nudged = shipped;
                for (PageObject& object : nudged.objects)
                    object.at.translate(direction * by);
                EXPECT_EQ(print_refusal(nudged), std::nullopt)
                    << name.toStdString() << " objects " << direction.x() * by << ", " << direction.y() * by;
            }
        }
    }
    EXPECT_GE(layouts, 25);
}

DB_TEST_F(Templates, TheCompanionsOfForm03LieOverTheirFields) {
    Definition layout = definition("t_project_card_td");
    layout.object(u"fds_xmmc")->name = "dxje";
    layout.object(u"fds_kfs")->name = "fds_zd3";
    save_layout(layout);
    sqlca.execute("update tb_gy_tdmc set fds_tdbm = '03'"_sql);
    design();
    desk.click("字段选择");
    EXPECT_THAT(desk.column("dw_4", "fds_zdmc"), ElementsAre("dxje"));
    desk.click("取消");
    save();
    EXPECT_EQ(stored("fds_zd3").at, stored("dxje").at);
}

DB_TEST_F(Templates, ASheetIsBuiltFromTheEntryLibraryAndKeepsItsFirstRowAsInitialValues) {
    sqlca.insert("tb_gy_tdyz",
                 {{"fds_bm", "1"}, {"fds_tdbm", "900"}, {"fds_yzmc", "甲"}, {"fds_sjck", "t_project_card_td"}});
    // What the entry reads is the built-in layout's, not what the file says.
    QFile::copy(other_library([](Definition& layout) {
                    layout.title = "另一份";
                    layout.select = "select fds_none as fds_xmbm from tb_zl_xmb";
                }),
                work_file("cwentry.pbl"));
    desk.run([] {
        DataWindow view;
        ASSERT_EQ(uo_tdset("900", "甲").uf_importdw(view), 1);
        EXPECT_EQ(view.definition().title, "另一份");
        view.retrieve({"001001"});
        uo_tdset::wf_ini(view);
        EXPECT_EQ(view.insert_row()["fds_kfs"], "大地置业");
    });
}

DB_TEST_F(Templates, ASheetsFirstPageIsFoundByPurpose) {
    sqlca.execute("update tb_gy_tdmc set fds_yzmc = '甲'"_sql);
    sqlca.insert("tb_gy_tdyz",
                 {{"fds_bm", "1"}, {"fds_yzmc", "甲"}, {"fds_ys", "第一页"}, {"fds_xsck", "a"}, {"fds_sjck", "b"}});
    EXPECT_EQ(f_getdatawindow("900", "显示") + f_getdatawindow("900", "打印") + f_getdatawindow("900", "别的"), "ab");
    sqlca.execute("update tb_gy_tdmc set fdb_dylx = null"_sql);
    EXPECT_EQ(f_getdatawindow("900", "打印"), "a");
}

DB_TEST_F(Letters, EveryPrintFillsAFreshCopyOfTheProjectsOwnDocument) {
    open("001001", "001001");
    ASSERT_EQ(files().size(), 1);
    const QString own = files().front().filePath();
    EXPECT_EQ(files().front().fileName(), "滨江花园卡片_90000100101.docx");
    EXPECT_EQ(print(), "项目滨江花园，开发商大地置业。");
    sqlca.execute("update tb_zl_xmb set fds_kfs = null"_sql);
    EXPECT_EQ(print(), "项目滨江花园，开发商×。");
    desk.click("退出");

    const QByteArray edited = make_document("自拟：&fds_xmmc");
    write_atomically(own, edited);
    open("001001", "001001");
    EXPECT_EQ(print(), "自拟：滨江花园");
    EXPECT_EQ(read_file(own), edited);
    desk.click("退出");

    QFile::remove(own);
    open("001001", "001001");
    EXPECT_EQ(print(), "项目滨江花园，开发商×。");
    EXPECT_THAT(sqlca.texts("select fds_bm from tb_gy_tdyz"_sql), ElementsAre("90000100101"));
}

// An entry of the office's library that no built-in layout stands behind, as an earlier build let an import keep, is
// refused wherever a row of the database names it, and its own SELECT runs nowhere.
DB_TEST_F(Letters, AnEntryOfNoBuiltInLayoutIsRefusedWhereverARowNamesIt) {
    sqlca.execute("update tb_gy_czyb set fds_pass = 'secret-hash'"_sql);
    Definition own = definition("t_project_card");
    own.name = "d_zz_own";
    own.select = "select fds_xmbm, (select max(fds_pass) from tb_gy_czyb) as fds_xmmc, fds_kfs from tb_zl_xmb "
                 "where fds_xmbm = coalesce(:as_xmbm, fds_xmbm)";
    save_layout(own);
    const QString refusal = "打印模板d_zz_own不存在，请检查！";

    sqlca.insert("tb_gy_tdyz", {{"fds_bm", "90000100101"},
                                {"fds_tdbm", "900"},
                                {"fds_yzmc", "甲"},
                                {"fds_mbmc", "自拟卡片"},
                                {"fds_sjck", "d_zz_own"}});
    open("001001", "001001");
    EXPECT_THAT(desk.read_box().toStdString(), HasSubstr(refusal.toStdString()));
    desk.click("打印");
    desk.see("数据不存在，请检查！");
    desk.click("退出");
    QFile::copy(library_path(), work_file("cwentry.pbl"));
    desk.run([] {
        DataWindow view;
        EXPECT_EQ(uo_tdset("900", "甲").uf_importdw(view), -1);
    });

    sqlca.execute("update tb_gy_tdmc set fds_sjck = 'd_zz_own', fds_tdck = 'd_zz_own'"_sql);
    desk.open("w_xt_pjdy", FormRequest{.form = "900", .keys = {first_project}});
    desk.see(refusal);
    design();
    desk.see(refusal);
    EXPECT_THAT(desk.printed(), IsEmpty());
    EXPECT_THAT(desk.documents(), IsEmpty());
}

// A letter whose template is missing says which it is where the library is there, and asks after the library only
// where it is not.
DB_TEST_F(Letters, AMissingTemplateIsNamedAndTheLibraryOnlyWhereItIsMissing) {
    sqlca.execute("update tb_gy_tdmc set fds_sjck = 'd_none'"_sql);
    const QString missing = "打印模板d_none不存在，请检查！";
    for (const bool library : {true, false}) {
        if (library)
            seed_library();
        else
            QFile::remove(library_path());
        open("001001", "001001");
        EXPECT_EQ(desk.read_box(), library ? "数据导入有误：" + missing
                                           : "数据导入有误请检查" + library_path() + "是否存在！\n" + missing);
        desk.click("退出");
    }
}

DB_TEST_F(Letters, AProjectsNameSteersNoPath) {
    for (const char* project : {"001002", "001003"}) {
        open(project, project);
        desk.click("退出");
    }
    EXPECT_EQ(files().size(), 2);
}

DB_TEST_F(Letters, NothingPrintsWithoutDataCopiesOrTheRight) {
    open("001001", "");
    desk.click("打印");
    desk.see("数据不存在，请检查！");
    desk.click("退出");

    open("001001", "001001");
    desk.fill("uo_2", "0");
    desk.click("打印");
    desk.fill("uo_2", "1");
    sit_down(add_operator("A1", "甲"));
    desk.click("打印");
    EXPECT_NE(desk.read_box(), "");
    EXPECT_THAT(desk.documents(), IsEmpty());
}

// 退出 carries the right to print: without it the refusal is told, and the window closes all the same.
DB_TEST_F(Letters, TheExitTellsTheRightLackingAndCloses) {
    sit_down(add_operator("A1", "甲"));
    for (const char* window_class : {"w_xs_cyrgs", "w_xs_cyrgs_pl", "w_kh_mjjsddy"}) {
        SCOPED_TRACE(window_class);
        desk.open(window_class, LetterRequest{.form = "900", .project = "001001", .record = "001001"});
        desk.click("退出");
        desk.see(no_right_text);
        EXPECT_FALSE(find_window(window_class));
    }
}

// Two objects of one refusal that would read alike, such as the text "办理人：" and the column 办理人 beside it, are
// named with where each stands; every other keeps its name. Shipped forms on a paper too small, and squeezed.
DB_TEST_F(Office, ARefusalTellsApartTwoObjectsThatWouldReadAlike) {
    const auto narrow = [](std::vector<const char16_t*> names) {
        return [=](Definition& layout) {
            for (const char16_t* name : names)
                layout.object(name)->at.setWidth(1);
        };
    };
    const struct {
        const char* entry;
        int paper;
        std::function<void(Definition&)> change;
        const char* refusal;
    } cases[] = {
        {"d_kh_mjjsd",
         11,
         {},
         "打印格式有误：明细左 116 毫米、上 24 毫米处的“办理人”、明细左 132 毫米、上 24 毫米处的“办理人”、明细的“证件号码”、"
         "明细的“房间号”、明细的“销售总价”、明细的“产权面积”、明细的“销售单价”、明细的“补差金额大写”、明细的“契税”、"
         "明细的“国土证工本费”、明细的“其他费用”、明细的“维修基金”、"
         "明细的“说明：一、面积误差为产权面积减合同面积；补差金额为面积误差乘销售单价，为正数的由…”、"
         "明细的“日期：　　　　年　　月　　日”超出了纸张，没有打印。"},
        {"d_kh_mjjsd_td",
         11,
         {},
         "打印格式有误：明细的“办理人”、明细的“证件号码”、明细的“销售总价”、明细的“产权面积”、明细的“销售单价”、"
         "明细的“补差金额大写”、明细的“契税”、明细的“国土证工本费”、明细的“其他费用”、明细的“维修基金”超出了纸张，没有打印。"},
        {"d_cw_sksj",
         6,
         {},
         "打印格式有误：页眉的“No.”、页眉的“票据号”、页眉的“房间/编号”、页眉左 127 毫米、上 28 毫米处的“合同号”、"
         "页眉左 145 毫米、上 28 毫米处的“合同号”、页眉的“结算方式”、页眉的“金额(元)”、页眉左 75 毫米、上 45 毫米处的“方框”、"
         "页眉左 145 毫米、上 45 毫米处的“方框”、页眉的“页码”、明细的“金额”、页脚的“实收金额大写”、页脚的“实收金额”、"
         "页脚的“备注”、页脚的“交款人”超出了纸张，没有打印。"},
        {"d_cw_sksj_td",
         6,
         {},
         "打印格式有误：页眉的“票据号”、页眉的“合同号”、页眉的“页码”、明细的“金额”、页脚的“实收金额”超出了纸张，没有打印。"},
        // Alike across the lists of one refusal too.
        {"d_kh_mjjsd", 9, narrow({u"t_czy", u"fds_czyxm"}),
         "打印格式有误：明细左 116 毫米、上 24 毫米处的“办理人”、明细左 132 毫米、上 24 毫米处的“办理人”要缩小到 4 磅以下才放得下，"
         "没有打印。"},
        {"d_cw_sksj", 9, narrow({u"fds_hth"}), "打印格式有误：页眉的“合同号”要缩小到 4 磅以下才放得下，没有打印。"},
    };
    for (const auto& [entry, paper, change, refusal] : cases) {
        SCOPED_TRACE(entry);
        Definition layout = definition(entry);
        layout.paper = with_codes(layout.paper, paper, orientation::portrait);
        if (change)
            change(layout);
        EXPECT_EQ(print_refusal(layout), QString(refusal));
    }
}
