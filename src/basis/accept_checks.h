// Checks that the dialog routines of several groups make when "计算" is
// pressed: a rejected value is a message box (OK button, exclamation icon,
// title "错误！") counted in NERR, a warning a message box alone.
#pragma once
#include <string>
#include <vector>

#include "basis/member_fields.h"

namespace qov::basis {

// The message box of a rejected or doubtful value.
void input_message(const std::string& text, const std::string& title = "错误！");

// The section b x h in a dialog where b = 0 stands for a circular section
// that the calculation cannot check: b = 0 is rejected with `no_circle`
// (NERR = 1), the texts of the sizes opened by "矩形" (see read_section_size).
void accept_rectangle(int b_field, int& b, int h_field, int& h, int& NERR,
                      const std::string& no_circle);

// The bars' centroid to the near face a from the field `field`: 0 is
// rejected (NERR = 1).
void accept_cover(int field, int& a, int& NERR);

// Hoops of the listed diameter d (mm; 7 stands for 6.5) round bars under
// the cover c (mm) that would stand out of the concrete (c < d,
// hoops_inside_cover): rejected with `message` (NERR = 1). A cover of 0 is
// the caller's own to reject.
void reject_hoops_outside_cover(int c, int d, const char* message, int& NERR);

// Concrete below C15 is rejected (NERR = 1).
void reject_below_c15(int fcu, int& NERR);

// Bars of HRB400 and above in concrete below C25 (GB50010-2010 4.1.2): a
// warning.
void warn_hrb400_below_c25(int grade, int fcu);

// An A- or B-class building (GB50023) is checked only in seismic design and
// with existing concrete of at most C60: otherwise rejected (NERR = 1).
void check_building_class(int seismic, int labc, int fcu, int& NERR);

// The check box `field` set from a stored flag: 0 clears it, 1 ticks it, and
// any other value (an edited input-data file) leaves it as it is.
void put_flag(int field, int flag);

// The member name of the field `field`, padded to the 20 columns that the
// result file's head gives it.
std::string member_name(int field);

// More checks of the method groups (enlargement, FRP, mortar layers): the
// same texts, kept one call per check where a dialog makes them apart.

// The rejections of an accept mode over its error count: `reject` shows the
// message box and sets the count to 1, `count` shows it and adds one.
class Rejections {
 public:
  explicit Rejections(int& NERR) : NERR_(NERR) {}
  void reject(const std::string& text) const {
    input_message(text);
    NERR_ = 1;
  }
  void count(const std::string& text) const {
    input_message(text);
    NERR_ += 1;
  }

 private:
  int& NERR_;
};

// The section b x h, read from the two fields, each at least 50 mm; the
// messages start with `prefix` ("矩形输入的" or "输入的"). With `circle`, b = 0
// (a circular section) passes. Each rejection adds one to NERR.
void read_section_size(int width_field, int height_field, int& b, int& h, const char* prefix,
                       int& NERR, bool circle = false);

// Compression bars and their depth go together: A's > 0 wants a' > 0, and
// A's = 0 wants a' = 0 (NERR = 1).
void check_compression_bars(float ASB, int IAB, int& NERR);

// A member whose fields `m` describes and that cannot be built (bars at
// least as large as their concrete, a flange narrower than its web, a cover
// that leaves no depth; impossible_member of member_fields.h), read from
// the current dialog's fields: each fault a message box, one more in NERR.
void refuse_impossible_member(const MemberFields& m, int& NERR);

// A compression flange h'f deep inside the height h: h'f < h (NERR = 1).
void check_flange_depth(int IHF, int IH, int& NERR);

// b'f and h'f both 0 or both above 0 (NERR = 1). (b'f over b is judged
// after the dialog routine: refuse_impossible_member.)
void check_flange_pair(int IBF, int IHF, int& NERR);

// A and B class buildings (LABC 1, 2): seismic design only; existing
// concrete no higher than C60 (NERR = 1 each).
void check_seismic_class(int KDZ, int LABC, int& NERR);

// The existing stirrups' legs of a beam whose shear is strengthened: none is
// a beam without web reinforcement, whose concrete alone the existing-beam
// kernels take (GB50010-2010 6.3.3's beta_h by analogy, 11.3.4's concrete
// share in seismic design): a valid member, so the box asks whether it is
// meant ("提醒！", not counted) and calls nothing an error.
void remind_beam_without_stirrups(int legs);

// The same where the dialog's types refuse it in seismic design (NERR = 1),
// a frame beam having the stirrups that GB50011-2010 6.3.3 requires.
void check_beam_stirrup_legs(int legs, int seismic, int& NERR);
void check_class_concrete(int LABC, int grade, int& NERR);

}  // namespace qov::basis
