// Accept checks that the dialogs of the method groups share: the message
// box, the section size, the compression bars, the flange, the concrete
// grade, the building class and the advice on bar and concrete grades. Each
// rejection shows its message box (OK button, exclamation icon) titled
// "错误！" and counts in the dialog's error count.
#pragma once
#include <string>

namespace qov::basis {

// The message box of a check: OK button, exclamation icon.
void message_box(const std::string& text, const char* title = "错误！");

// The rejections of an accept mode over its error count: `reject` shows the
// message box and sets the count to 1, `count` shows it and adds one.
class Rejections {
 public:
  explicit Rejections(int& NERR) : NERR_(NERR) {}
  void reject(const std::string& text) const {
    message_box(text);
    NERR_ = 1;
  }
  void count(const std::string& text) const {
    message_box(text);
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

// A compression flange b'f wider than b or none (`check_width`), and b'f and
// h'f both 0 or both above 0 (NERR = 1).
void check_flange(int IBF, int IHF, int IB, int& NERR, bool check_width = true);

// Concrete of C15 or more (NERR = 1).
void check_concrete_grade(int grade, int& NERR);

// A and B class buildings (LABC 1, 2): seismic design only; existing
// concrete no higher than C60 (NERR = 1 each).
void check_seismic_class(int KDZ, int LABC, int& NERR);
void check_class_concrete(int LABC, int grade, int& NERR);

// GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice,
// no rejection).
void advise_bar_grade(int bar_grade, int concrete_grade);

}  // namespace qov::basis
