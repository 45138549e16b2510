#pragma once

// Ends the program: every window closes without a question, and with the last one the program is over. It returns to
// its caller, who should have nothing more to do.
void halt();
