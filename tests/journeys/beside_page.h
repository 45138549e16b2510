#pragma once

// A page of the frame, w_beside_page, whose 保存 stores a department named 旁页 and says "旁页保存成功！", beside the
// window at work.

// A save of the window in front, which stores nothing of its own, and whose commit goes unanswered though it went
// through.
void save_in_doubt_in_front();
