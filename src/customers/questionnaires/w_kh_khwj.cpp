#include "customers/questionnaires/questionnaire.h"
#include "framework/tree_register.h"
#include "platform/runtime/popup.h"

// The questionnaires of the operator's projects: each one's title, its questions and the answers offered to each.
class w_kh_khwj final : public TreeRegister {
public:
    w_kh_khwj()
        : TreeRegister(
              {.title = "客户问卷", .module = "0304", .picture = "04_01_2.gif", .menu = true}, "d_kh_wjztb_detail",
              under_projects("tb_kh_wjzjb", "fds_ztbm", "fds_ztmc", "问卷主题保存失败！", "你确定要删除该问卷吗？")) {
        add_toolbar({"NEW", "EDIT", "DEL", Tool("SAVE").unrestricted(), "EXIT", "HELP"});
        lay_out(Split{{tree, 1},
                      {Column{Row{Grow{topic}, analysis}, Row{"问卷内容：", stretch, add_question, drop_question},
                              Grow{questions}, Row{"问卷答案：", stretch, add_answer, drop_answer}, Grow{answers}},
                       2}});
        edits({topic, questions, answers});
        topic->set_list_condition("fds_xmbm", gs_sqxm("fds_xmbm"_sql));
        topic->insert_row();
        set_editing(false);

        questions->before_row_change([this] { return save_record(); });
        questions->on_row_changed([this] { show_answers(); });
        questions->on_right_click([this](DataRow, const QString&) {
            if (!questions->is_read_only())
                pop_up({{"增加问题", [this] { cb_1_clicked(); }},
                        {"编辑问题", [this] { questions->focus_on("fds_wtmc"); }, questions->current_row() > 0}});
        });
        answers->before_row_change([this] { return save_record(); });
    }

private:
    QString topic_code() const { return topic->get("fds_ztbm").text(); }

    void load(const QString& code) override {
        f_setwhere(*topic, "fds_ztbm = ?"_sql(code));
        f_setwhere(*questions, "fds_ztbm = ? and fdb_scbs = 0"_sql(code));
        show_answers();
    }

    // The answers of the current question; none while it has none, or no code yet.
    void show_answers() {
        const QString question = questions->current_row() > 0 ? questions->get("fds_wtbm").text() : QString();
        if (question.isEmpty())
            answers->reset();
        else
            f_setwhere(*answers, "fdb_scbs = 0 and fds_wtbm = ?"_sql(question));
    }

    void clear() override {
        TreeRegister::clear();
        questions->reset();
        answers->reset();
    }

    void ue_action_new() override {
        start_new({{"fds_xmbm", selected_group()}, {"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}});
    }

    void check() override {
        const QString name = topic->get("fds_ztmc").text().trimmed();
        require_filled(*topic, "fds_ztmc", "请输入问卷主题！");
        require_filled(*topic, "fds_xmbm", "请选择问卷所属项目！");
        const bool taken = sqlca.exists(R"(
            select 1 from tb_kh_wjzjb where fdb_scbs = 0 and fds_xmbm = ? and fds_ztmc = ? and fds_ztbm <> ?
        )"_sql(topic->get("fds_xmbm").text().trimmed(), name, topic_code().trimmed()));
        const auto refuse = [this] {
            topic->focus_on("fds_ztmc");
            throw Refusal("该项目中已经存在该问卷主题，请检查！");
        };
        if (taken)
            refuse();
        tell_taken_key_as("kh_wjzjb_title_once", refuse);
        for (const DataRow question : questions->rows())
            require(!question["fds_wtmc"].text().trimmed().isEmpty(), "问题不能为空，请检查！");
    }

    QString new_key(DataRow) override { return wf_getztbm(); }

    void store() override {
        save_together(
            {{topic, "问卷主题保存失败！"}, {questions, "问卷问题保存失败！"}, {answers, "问卷答案保存失败！"}});
    }

    // A question, with its first answer, stored at once. A questionnaire not yet stored is saved first, so that no
    // question is ever filed under none.
    void cb_1_clicked() {
        if (questions->is_read_only())
            return;
        if (topic->current().is_new() && !has_changes())
            require(false, "请输入问卷主题！");
        if (!save_record() || topic_code().isEmpty())
            return;
        const int number = questions->row_count() + 1;
        store_new(*questions, [&] {
            return Fields{{"fds_wtbm", wf_getwtbm(topic_code())},
                          {"fds_ztbm", topic_code()},
                          {"fds_wtmc", "问题" + QString::number(number)},
                          {"fdn_px", number}};
        });
        add_first_answer();
        questions->focus_on("fds_wtmc");
    }

    // A row of that grid, stored at once; its fields are worked out inside the transaction, where its key is drawn.
    static void store_new(DataWindow& grid, const std::function<Fields()>& fields) {
        transact("新增失败！", [&] {
            Fields row = fields();
            row.insert(row.end(), {{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}});
            const DataRow added = grid.add_row(row);
            grid.save();
            grid.set_current(added);
        });
    }

    void add_first_answer() {
        answers->reset();
        store_answer();
    }

    void store_answer() {
        const int number = answers->row_count() + 1;
        const QString question = questions->get("fds_wtbm").text();
        store_new(*answers, [&] {
            return Fields{{"fds_dabm", wf_getdabm(question)},
                          {"fds_wtbm", question},
                          {"fds_ztbm", topic_code()},
                          {"fds_danr", "答案" + QString::number(number)},
                          {"fdn_dapx", number}};
        });
        answers->focus_on("fds_danr");
    }

    bool is_free_text() const { return questions->get("fds_dalx").text() == answer_kind::free_text; }

    void cb_2_clicked() {
        if (questions->is_read_only() || questions->current_row() < 1 || !save_record())
            return;
        const DataRow question = questions->current();
        const QString code = question["fds_wtbm"].text();
        transact("问卷问题保存失败！", [&] {
            sqlca.execute("update tb_kh_wjdab set fdb_scbs = 1 where fds_wtbm = ?"_sql(code));
            retire(*questions, question, "问卷问题保存失败！");
        });
        show_answers();
    }

    void cb_3_clicked() {
        if (answers->is_read_only() || questions->current_row() < 1 || questions->get("fds_wtbm").text().isEmpty())
            return;
        // A question without choices has one answer, which stands for the text that a customer gives.
        if (is_free_text() && answers->row_count() == 1)
            return;
        if (save_record())
            store_answer();
    }

    void cb_4_clicked() {
        if (answers->is_read_only() || is_free_text() || answers->current_row() < 1 || !save_record())
            return;
        retire(*answers, answers->current(), "问卷答案保存失败！");
    }

    DataWindow* const topic = form;
    DataWindow* questions = grid("dw_2", "d_kh_wjnrb_sheet");
    DataWindow* answers = grid("dw_3", "d_kh_wjdab_sheet");
    uo_c_basebutton* add_question = button("cb_1", "增加(&A)", [this] { cb_1_clicked(); });
    uo_c_basebutton* drop_question = button("cb_2", "删除(&D)", [this] { cb_2_clicked(); });
    uo_c_basebutton* add_answer = button("cb_3", "增加(&N)", [this] { cb_3_clicked(); });
    uo_c_basebutton* drop_answer = button("cb_4", "删除(&L)", [this] { cb_4_clicked(); });
    uo_c_basebutton* analysis =
        named("cb_5", new uo_c_basebutton(
                          "问卷分析", "report.ICO", [] { open_window("w_kh_khwjfx"); }, "030411"));
};

REGISTER_WINDOW(w_kh_khwj);
