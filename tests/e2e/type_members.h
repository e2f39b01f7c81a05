// Ordinary members of a type, drawn from the case it starts from (the fill
// fuzzer's seed, else its defaults): every numeric field the user can type
// there moved by up to a tenth (the first member is the case itself, every
// fourth by up to a fortieth), each written in the decimals the case gives
// it. The property tests and the typesetting of random members' books draw
// them here.
//
//   for (const std::string& lines : qov::e2e::type_members(110, "", 5, seed))
//     s.run_script(qov::e2e::script_of(110, lines));
#pragma once
#include <string>
#include <vector>

namespace qov::e2e {

// A "set F V" line of a script whose value is a number.
struct SetLine {
  int field;
  std::string value;
};

// The "set F V" lines of a script whose value is a number.
std::vector<SetLine> numeric_sets(const std::string& script);

// The decimals of a step (0.01: 2).
int decimals_of(double step);

// `v` written as `like` is: whole where it is whole, else to its decimals,
// and to no more decimals than the field takes (`step`).
std::string written_like(double v, const std::string& like, double step = 1e-6);

// `script` with the line "set F old" made "set F new".
std::string reset(const std::string& script, int field, const std::string& old, const std::string& now);

// A size the dialog accepts only in a sum with others (a plate's width
// with its edge distances making up the beam's height, an enlarged height
// above the existing one by less than the bars' depth): typed as the drawn
// `base` less the drawn `minus` fields, plus what the case itself has over
// that.
struct Tie {
  int field, base;
  std::vector<int> minus = {};
};

// Lines that make the case of a type calculate, typed over it (its
// case stops at no load or no bars):
// 502: a 250 x 600 beam, 1256 mm2 of bars, a sheet 200 mm wide.
inline constexpr const char* kCase502 = "set 1042 250\nset 1119 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\nchoose 1035 14\n"
          "choose 1036 4\nset 1007 1256\nset 1015 0\nset 1017 0\nset 1121 200\nchoose 1037 1\nset 1021 0.167\n"
          "choose 1039 1\nset 1120 800\ncheck 1060 0\nchoose 1040 3\ncheck 1103 0\n";

// 801: a 250 x 600 beam, 2350 mm2 of bars, a mesh-mortar layer 30 mm.
inline constexpr const char* kCase801 = "set 1089 250\nset 1120 600\nset 1057 40\nset 1059 0\nchoose 1035 13\nchoose 1036 4\nset 1007 2350\n"
          "set 1015 0\nset 1017 50\nchoose 1052 4\nchoose 1054 5\nset 1042 50\nset 1090 100\nchoose 1037 1\n"
          "set 1119 30\n";

// The sizes a type's dialog takes only tied to others (none for most):
// 116 and 117 enlarge a column on one face: the height after h1 (1057) is
// the existing h (1119) and the new layer, which the dialog takes thinner
// than the depth d (d') of the existing bars below that face (1059);
// 414's side plates: the plate's width hp (1059) and its edges' distances
// to the beam's bottom and top ap, a'p (1089, 1119) make up h (1094).
std::vector<Tie> ties_of(int code);

// `count` members of type `code`: the lines typed over its defaults (the
// case's choices, then its fields), with `given` typed over the case
// first. The draw is fixed by `seed`. None when the type has no dialog or
// the case does not open.
std::vector<std::string> type_members(int code, const std::string& given, int count, unsigned seed,
                                      const std::vector<Tie>& ties = {});

// `count` members of type `code` drawn as the random campaign draws them,
// over the whole range each field's dialog accepts: the case itself (with
// `given` typed over it), its lists, check boxes and radio buttons each
// turned at random (a third of them), then one field (even members) or
// about a third of the fields the choices leave typeable (odd members) at a
// value over its whole range (whole_range_value). Many are refused by the
// dialog or stopped by the calculation: what the dialog accepts is what a
// user can reach. The draw is fixed by `seed`.
std::vector<std::string> whole_range_members(int code, const std::string& given, int count, unsigned seed);

// Lines typed over the case of a type that is in no design/check pair row
// and whose own case does not calculate (no load, no bars): the members of
// the type's own tests (typeNNN_test.cpp) that carry the loads; nullptr for
// a type without them.
const char* given_member(int code);

}  // namespace qov::e2e
