#include "system/templates/form_print.h"

// The letter of intent of a reservation.
REGISTER_FORM_WINDOW(w_yy_cysqs_td, "诚意申请书打印", "05_02_6.gif");
