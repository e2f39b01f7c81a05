// Members of a type drawn over the whole range each field of its dialog
// accepts, as the random-input test draws them and the test of the widest
// lines on the page (books_on_the_page_test.cpp): from a calculated case of
// the type (calculated_case), list items, check boxes and radio buttons
// picked at random, then one field or about a third of the fields given a
// value over its whole range (its bounds, uniform, or spread evenly over the
// orders of magnitude).
#pragma once
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "resources/resource.h"
#include "shell/types.h"

namespace qov::e2e {

// The list items, check boxes and radio buttons of `dialog` turned at
// random (a third of them), as script lines, over the dialog as it stands
// in `opened`.
std::string random_choices(const DialogSpec& dialog, const Outcome& opened, std::mt19937& rng);
// The numeric fields typeable in `chosen` given values over their whole
// range: one of them (`one_field`) or about a third; (id, the text typed).
std::vector<std::pair<int, std::string>> whole_range_settings(const DialogSpec& dialog, const Outcome& chosen,
                                                              std::mt19937& rng, bool one_field);

// A member named `member` drawn into session `s`: the case `input` (its file
// name and bytes, none where both are empty) put in the folder, the dialog
// opened over it and the lines `base` typed (a member the case is made),
// the choices and fields typed and the calculation button pressed, queued
// for s.run(); `opened` is the dialog as it stands on the case and `base`.
// `one_field`: one field drawn, else about a third of them.
void draw_whole_range(Session& s, const shell::TypeRow& row, const Outcome& opened,
                      const std::pair<std::string, std::string>& input, std::mt19937& rng, bool one_field,
                      const std::string& member, const std::string& base = "");

}  // namespace qov::e2e
