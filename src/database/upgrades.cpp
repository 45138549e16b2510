// What an upgrade mends in the rows that earlier builds wrote.
#include "platform/db/connection.h"
#include "platform/db/installer.h"

namespace {

// Until version 13 every upgrade added the standard payment events again (v_zl_bzfksj), since their table's key is a
// number that the database gives and the upgrade knew a shipped row by its key; so did the restore of an older backup
// and the move of an older office, which are upgraded as well. Each time the whole set came in one statement, in the
// order of fdn_px, and so under the numbers that follow one another from the last one drawn: such a copy is a run of
// rows numbered block + 1 to block + n, the n standard events each at its place. A row of such a run goes where a row
// numbered before the run is the same in every column: the run was added when that one was there already.
//
// What an office added itself stays, the same as a standard one or not: no writer but an upgrade puts the whole set
// down at once in that order, and a row put down before, after or among the copies is no part of a run. The first run,
// which the installation wrote, has nothing the same before it. A run of which the office has changed a row is left
// as a whole, and so is one that a server ordered by other letters than their codes: neither can be told from rows of
// the office's own.
void remove_copied_standard_events(db::Connection& connection) {
    connection.run(R"(delete from tb_zl_fksjmb where fds_id in (
    with as_shipped (fds_id, block) as (
        select event.fds_id, event.fds_id - shipped.fdn_px
        from tb_zl_fksjmb event
        join v_zl_bzfksj shipped on event.fds_wylx = shipped.fds_wylx and event.fds_gmfs = shipped.fds_gmfs
         and event.fds_gslx = shipped.fds_gslx and event.fds_qsbm = shipped.fds_qsbm
         and event.fdn_jgts = shipped.fdn_jgts and event.fds_jsbm = shipped.fds_jsbm
         and event.fds_ejfybm = shipped.fds_ejfybm and event.fds_jsfs = shipped.fds_jsfs
         and event.fds_jegs = shipped.fds_jegs and event.fds_kxbz = shipped.fds_kxbz
         and event.fds_sjzy = shipped.fds_sjzy),
    whole_run (block) as (
        select block from as_shipped group by block having count(*) = (select count(*) from v_zl_bzfksj))
    select later.fds_id
    from as_shipped run_row
    join whole_run on whole_run.block = run_row.block
    join tb_zl_fksjmb later on later.fds_id = run_row.fds_id
    where exists (
        select 1 from tb_zl_fksjmb earlier
        where earlier.fds_id <= run_row.block and earlier.fds_gmfs = later.fds_gmfs
          and earlier.fds_wylx = later.fds_wylx and earlier.fds_gslx = later.fds_gslx
          and earlier.fds_qsbm = later.fds_qsbm and earlier.fdb_scfs = later.fdb_scfs
          and earlier.fdn_jgts = later.fdn_jgts and earlier.fdn_jgdw = later.fdn_jgdw
          and earlier.fds_jsbm = later.fds_jsbm and earlier.fds_ejfybm = later.fds_ejfybm
          and earlier.fds_gsbm = later.fds_gsbm and earlier.fds_jegs = later.fds_jegs
          and earlier.fdb_nbaj = later.fdb_nbaj and earlier.fds_kxbz = later.fds_kxbz
          and earlier.fdn_zjnl = later.fdn_zjnl and earlier.fdn_ajqs = later.fdn_ajqs
          and earlier.fds_jsfs = later.fds_jsfs and earlier.fds_sjzy = later.fds_sjzy
          and earlier.fdn_qje = later.fdn_qje and earlier.fdn_hje = later.fdn_hje)))"_sql,
                   {});
}

[[maybe_unused]] const bool mended_on_upgrade = [] {
    db::when_upgrading_from_before(13, remove_copied_standard_events);
    return true;
}();

} // namespace
