#include "framework/tree_register.h"

#include "platform/runtime/actions.h"

#include <QHash>

TreeRegister::TreeRegister(WindowTraits traits, const QString& form_definition, Filing filing)
    : wroot_sheet(std::move(traits)), form(grid("dw_1", form_definition)), filing_(std::move(filing)) {
    tree->may_leave = [this] { return filing_.ask_before_leaving ? may_leave() : save_record(); };
    tree->on_select = [this] { follow_selection(); };
    fill_tree();
    tree->topLevelItem(0)->setExpanded(true);
}

TreeRegister::Filing TreeRegister::under_projects(const QString& table, const QString& key, const QString& label,
                                                  const QString& save_failure, const QString& delete_question) {
    const Sql granted = gs_sqxm("fds_xmbm"_sql);
    return {.root = "所有项目",
            .groups =
                "select fds_xmbm, fds_xmmc from tb_zl_xmb where fdb_scbs = 0 and {} order by fds_xmdm"_sql(granted),
            .records = "select {}, {}, fds_xmbm from {} where fdb_scbs = 0 and {} order by 1"_sql(
                Sql::column(table + '.' + key), Sql::column(table + '.' + label), Sql::table(table), granted),
            .key = key,
            .label = label,
            .group = "fds_xmbm",
            .save_failure = save_failure,
            .delete_question = delete_question};
}

void TreeRegister::fill_tree() {
    const auto groups = sqlca.rows(filing_.groups);
    const auto records = sqlca.rows(filing_.records);
    tree->rebuild([&] {
        // Built apart and put in whole, the nodes tell the view nothing one by one; a record finds its group by its
        // code, the first group of that code, rather than by a search of the tree.
        const CodeTree::Node root = CodeTree::apart("000", filing_.root);
        QHash<QString, CodeTree::Node> by_code;
        for (const Record& group : groups) {
            const CodeTree::Node node = tree->add(root, group[0].text(), group[1].text());
            if (!by_code.contains(group[0].text()))
                by_code.insert(group[0].text(), node);
        }
        for (const Record& record : records)
            if (const CodeTree::Node group = by_code.value(record[2].text()))
                tree->add(group, record[0].text(), record[1].text(), "notel.ico");
        tree->addTopLevelItem(root);
    });
}

void TreeRegister::follow_selection() {
    if (tree->level() == record_level)
        load(tree->code());
}

void TreeRegister::load(const QString& code) {
    f_setwhere(*form, "{} = ?"_sql(Sql::column(filing_.key), code));
}

void TreeRegister::clear() {
    form->reset();
    form->insert_row();
}

void TreeRegister::require_unique_label(const QString& scope, const QString& index, const QString& refusal) {
    const Sql others = "select 1 from {} where fdb_scbs = 0 and {} = ? and trim({}) = ? and {} <> ?"_sql(
        Sql::table(form->definition().update), Sql::column(scope), form->get(scope).text(), Sql::column(filing_.label),
        form->get(filing_.label).text().trimmed(), Sql::column(filing_.key), form->get(filing_.key).text());
    const auto refuse = [this, refusal] {
        form->focus_on(filing_.label);
        throw Refusal(refusal);
    };
    if (sqlca.exists(others))
        refuse();
    tell_taken_key_as(index, refuse);
}

bool TreeRegister::start_new(const Fields& fields) {
    if (!may_leave())
        return false;
    clear();
    // What a new record starts with is no change of the operator's.
    form->current().set(fields);
    form->current().set_status(Status::fresh);
    set_editing(true);
    form->focus_on(filing_.label);
    return true;
}

void TreeRegister::ue_action_openedit() {
    const DataRow record = form->current();
    if (record && !record.is_new())
        set_editing(true);
}

bool TreeRegister::save_record() {
    accept_edits();
    if (!has_changes())
        return true;
    const DataRow record = form->current();
    const bool fresh = record.is_new();
    const bool stored = guarded([&] {
        transact(filing_.save_failure, [&] {
            check();
            if (fresh)
                record.set(filing_.key, new_key(record));
            store();
        });
    });
    if (!stored)
        return false;
    file_saved(record[filing_.key].text(), record[filing_.label].text(), record[filing_.group].text(), fresh);
    return true;
}

void TreeRegister::file_saved(const QString& code, const QString& label, const QString& group, bool fresh) {
    if (CodeTree::Node node = tree->node(code, record_level)) {
        node->setText(0, label);
        return;
    }
    if (!fresh)
        return;
    if (CodeTree::Node parent = tree->node(group, group_level)) {
        tree->select(tree->add(parent, code, label, "notel.ico"));
    }
}

void TreeRegister::ue_action_del() {
    const DataRow record = form->current();
    if (!record || !confirm(filing_.delete_question, Answer::no))
        return;
    if (!record.is_new()) {
        const QString code = record[filing_.key].text();
        retire(*form, record, filing_.delete_failure);
        if (CodeTree::Node node = tree->node(code, record_level)) {
            CodeTree::Node parent = node->parent();
            delete node;
            tree->select(parent);
        }
    }
    clear();
    set_editing(false);
    after_delete();
}
