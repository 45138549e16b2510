#pragma once

#include <chrono>

// How long the database layer waits for other desks and for a server, each bound in one place, with what it bounds and
// how it stands to the others. The bounds that the operator sees are told as they are waited out (`told_after`).
namespace db::waits {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A wait is told once it has lasted this long, and then again as often as this, the windows painted each time. Below
// every bound here that the operator may wait out, so that none ends untold.
inline constexpr milliseconds told_after{3'000}, told_every{500};

// How long a statement waits for another desk's lock, and for a server's answer, unless cyhopl.ini's Timeout says
// otherwise: well beyond any save of another desk.
inline constexpr milliseconds answer{60'000};
// What a statement waits for a lock before an office has been opened, where no save of another desk is known to be the
// holder: the work that opens it, on a file or a server. On a file it is told as a wait for the program that holds the
// file. Shorter than `answer`, which applies once the office is open.
inline constexpr milliseconds untold_lock{10'000};
// Connecting to a server is bounded by `answer` too, within these: libpq takes no less than the first, and a desk whose
// server is down is told so within the second.
inline constexpr seconds connecting_least{2}, connecting_most{10};
// A server cut off from the desk (a cable pulled, a machine switched off) acknowledges nothing, and the connection is
// taken for lost once what the desk sent has gone unacknowledged this long: half `answer`, so that a lost network is
// told as lost before the desk would give up on a silent server, and beyond `connecting_most`, within which a server
// that is there answers at all.
inline constexpr seconds unacknowledged{30};
// A quiet connection is asked whether the server is still there after this long, half `unacknowledged`, and then as
// often as the second, so that three questions go unanswered before it is taken for lost: a desk that waits for
// another's save, sending nothing, finds out that it is cut off within `unacknowledged` too.
inline constexpr seconds probed_after{unacknowledged / 2}, probe_every{probed_after / 3};
// A save or a lone statement that conflicts with another desk is tried again, spread out, for at most this long: one
// more `untold_lock` and then some, so that desks that meet at once each get through.
inline constexpr milliseconds conflict_retries{15'000};

// A server ends a statement that waits for a lock at its bound; the desk gives up on it itself only where that end has
// not come this much later.
inline constexpr milliseconds server_lock_slack{2'000};
// How long a request to cancel a statement may wait for the server, to connect and then for its answer: no longer than
// the slack, so that a desk that gives up is free again soon.
inline constexpr milliseconds cancel{2'000};

// How long a desk waits for another that holds the office before its upgrade, or that takes its turn at the upgrade:
// longer than an upgrade of a large office takes on a slow shared folder, where each of its few passes through the rows
// takes seconds. Five `answer`s, as the upgrade is waited for once in a long while.
inline constexpr seconds upgrade{300};
// Each try at the turn waits this long, so that the wait is told between tries.
inline constexpr milliseconds turn_try{1'000};

// A desk that holds a lock on a file beside the office (its turn at the upgrade, a restore, a copy that it writes)
// touches the lock as often as this, for as long as it holds it.
inline constexpr milliseconds heartbeat{2'000};
// A desk that waits for such a lock, held by a desk on another machine, takes that desk for stopped once it has seen no
// heartbeat for this long by its own clock: many heartbeats, as a shared folder may show a change a few seconds late,
// and well within `upgrade`, so that a turn left by a stopped desk is taken over within the wait. (A desk on the same
// machine is known stopped at once, by its process.)
inline constexpr milliseconds heartbeat_silence{20'000};
// From this long without a heartbeat, the waiting desk says that the holder may have stopped.
inline constexpr milliseconds heartbeat_late{3 * heartbeat.count()};
// A lock that the clock of the file's folder shows untouched for this long is taken for left even at a single look
// (a start's clearing of what stopped desks left): far beyond any difference between the clocks of the office's desks.
inline constexpr milliseconds left_lock{10 * 60'000};
// A second restore of the same office waits this long for the first to let go, longer than a restore's first steps.
inline constexpr milliseconds restore_turn{5'000};

static_assert(connecting_least <= connecting_most && connecting_most <= untold_lock);
static_assert(told_after < untold_lock && untold_lock < conflict_retries && untold_lock < answer);
static_assert(cancel <= server_lock_slack);
static_assert(connecting_most < unacknowledged && unacknowledged * 2 == answer &&
              probed_after + 3 * probe_every == unacknowledged);
static_assert(heartbeat * 5 < heartbeat_silence && heartbeat_late < heartbeat_silence);
static_assert(heartbeat_silence * 5 < upgrade && upgrade < left_lock);

} // namespace db::waits
