#pragma once

class DataStore;
class DataWindow;

// Refuses fee items without a name, type, remark or summary, or two with one remark; all rows, not only those changed.
void check_fee_items(DataWindow& items);

// An open payment-event editor offers the fee items as they now stand.
void refresh_event_editor();

// Refuses to delete the current item while a live payment event charges it; otherwise asks and deletes it.
void delete_fee_item(DataStore& items);
