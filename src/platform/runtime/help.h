#pragma once

#include <QStringList>

// Help pages are Markdown files named "<topic>.md" in any help/ folder of the sources; a file of the same name under
// the working directory's help folder wins. The first line of each is its title.

// Shows the first of `topics` that has a page, at the heading `keyword` if it has one; else the contents.
void show_help(const QStringList& topics = {}, const QString& keyword = {});
