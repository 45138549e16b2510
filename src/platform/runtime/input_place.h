#pragma once

// Keeps an input method's list of candidates beside the field being typed in, wherever what holds the field moves it.
void keep_candidates_beside_the_field();
