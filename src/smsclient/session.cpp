#include "smsclient/session.h"

#include <algorithm>

namespace smsclient {

int32_t SessionState::connect(const std::string& server, const Account& account, std::chrono::seconds timeout,
                              std::function<void()> notify) {
    constexpr uint16_t gateway_port = 2036;
    disconnect();
    corp_id_ = account.corp_id;
    timeout_ = timeout;
    notify_ = std::move(notify);
    if (!connection_.Open(server, gateway_port))
        return SMS_NOT_CONNECTED;

    const Answers answers = ask(login_request(account), [](const Answers& a) { return a.login_accepted || a.refusal; });
    if (!answers.login_accepted) {
        disconnect();
        if (!answers.refusal)
            return answers.ended ? SMS_NOT_CONNECTED : SMS_TIMED_OUT;
        return answers.refusal == 6 ? SMS_REFUSED_CODE_6 : SMS_REFUSED;
    }
    logged_in_ = true;
    connection_.SendFrame(incoming_request(caller()));
    connection_.SendFrame(banned_words_request());
    return 0;
}

// A call that waits for an answer returns at once.
void SessionState::disconnect() {
    connection_.Stop();
    logged_in_ = false;
    const std::lock_guard lock(answers_mutex_);
    answers_.ended = true;
    answer_arrived_.notify_all();
}

int32_t SessionState::send(const SubmitRecord& message, int32_t& message_id) {
    if (!logged_in_)
        return SMS_NOT_CONNECTED;
    if (banned_words_.ContainsBannedWord(message.text))
        return SMS_BANNED_WORD;

    std::vector<SubmitRecord> records;
    for (const std::string_view segment : segments_of(message.text))
        records.push_back({message.mobile, std::string(segment)});
    const auto [result, receipts] = submit_and_wait(records);
    const auto first = std::ranges::find_if(receipts, [](SubmitReceipt r) { return r.accepted && r.message_id != 0; });
    message_id = first == receipts.end() ? 0 : first->message_id;
    return result;
}

SessionState::Submitted SessionState::submit(std::span<const SubmitRecord> records, bool wait) {
    if (std::ranges::any_of(records, [&](const SubmitRecord& r) { return banned_words_.ContainsBannedWord(r.text); }))
        return {SMS_BANNED_WORD};
    if (wait)
        return submit_and_wait(records);
    if (!connection_.SendFrame(submit_request(caller(), records)))
        return {SMS_NOT_CONNECTED};
    return {static_cast<int32_t>(records.size())};
}

SessionState::Submitted SessionState::submit_and_wait(std::span<const SubmitRecord> records) {
    Answers answers = ask(submit_request(caller(), records), [](const Answers& a) { return a.receipts || a.refusal; });
    if (!answers.receipts)
        return {answers.ended ? SMS_NOT_CONNECTED : answers.refusal ? SMS_REFUSED : SMS_TIMED_OUT};
    const auto accepted = std::ranges::count_if(*answers.receipts, &SubmitReceipt::accepted);
    return {static_cast<int32_t>(accepted), std::move(*answers.receipts)};
}

int32_t SessionState::status(int32_t message_id) {
    if (!logged_in_)
        return SMS_NOT_CONNECTED;
    const Answers answers =
        ask(status_request(caller(), message_id), [](const Answers& a) { return a.status.has_value(); });
    const auto value = answers.status;
    if (!value)
        return answers.ended ? SMS_NOT_CONNECTED : SMS_TIMED_OUT;
    return *value < 0 ? SMS_REFUSED : *value;
}

int32_t SessionState::available() {
    if (!logged_in_)
        return SMS_NOT_CONNECTED;
    const Answers answers = ask(balance_request(caller()), [](const Answers& a) { return a.available.has_value(); });
    const auto count = answers.available;
    if (answers.ended && !count)
        return SMS_NOT_CONNECTED;
    // A count of -1 would read as "not logged in"; callers know it as no answer.
    return count && *count != SMS_NOT_CONNECTED ? *count : SMS_TIMED_OUT;
}

SessionState::Answers SessionState::ask(const Frame& request, bool (*answered)(const Answers&)) {
    std::unique_lock lock(answers_mutex_);
    answers_ = {};
    lock.unlock();
    connection_.SendFrame(request);
    lock.lock();
    answer_arrived_.wait_for(lock, timeout_, [&] { return answered(answers_) || answers_.ended; });
    return answers_;
}

// An empty answer is that of a body too short to read, and changes nothing.
template <class T>
void SessionState::deliver(T Answers::*slot, T answer) {
    if (!answer)
        return;
    const std::lock_guard lock(answers_mutex_);
    answers_.*slot = std::move(answer);
    answer_arrived_.notify_all();
}

void SessionState::DispatchFrame(const Frame& frame) {
    switch (frame.type) {
    case MSG_LOGIN: return OnLoginAnswer(frame.body);
    case MSG_BALANCE: return deliver(&Answers::available, read_balance_answer(frame.body));
    case MSG_BANNED_WORDS: return OnBannedWords(frame.body);
    case MSG_SUBMIT: return deliver(&Answers::receipts, read_submit_answer(frame.body));
    case MSG_STATUS: return deliver(&Answers::status, read_status_answer(frame.body));
    case MSG_INCOMING: return OnIncoming(frame.body);
    default: return;
    }
}

void SessionState::OnLoginAnswer(ByteView body) {
    const auto answer = read_login_answer(body);
    if (!answer)
        return;
    if (answer->result != 0)
        return deliver(&Answers::refusal, std::optional(answer->result));
    connection_.set_session_id(answer->session_id);
    deliver(&Answers::login_accepted, true);
}

void SessionState::OnBannedWords(ByteView body) {
    if (auto words = read_banned_words(body))
        banned_words_.replace(std::move(*words));
}

void SessionState::OnIncoming(ByteView body) {
    auto entries = read_incoming(body);
    if (!entries || entries->empty())
        return;
    incoming_.add(std::move(*entries));
    notify_();
}

} // namespace smsclient
