#include "basis/accept_checks.h"

#include "toolkit/toolkit.h"

namespace qov::basis {

void message_box(const std::string& text, const char* title) {
  WMessageBox(0, 3, 1, text, title);  // OK button, exclamation icon
}

void read_section_size(int width_field, int height_field, int& b, int& h, const char* prefix,
                       int& NERR, bool circle) {
  const std::string head(prefix);
  WDialogGetInteger(width_field, b);
  if ((!circle || b > 0) && b < 50) {
    message_box(head + " b 不能小于允许值 50 mm！");
    ++NERR;
  }
  WDialogGetInteger(height_field, h);
  if (h < 50) {
    message_box(head + " h 不能小于允许值 50 mm！");
    ++NERR;
  }
}

void check_compression_bars(float ASB, int IAB, int& NERR) {
  if (ASB > 0 && IAB == 0) {
    message_box("A's＞0，a'不能等于0！");
    NERR = 1;
  }
  if (ASB <= 0 && IAB != 0) {
    message_box("A's=0.0，a'应填 0 ！");
    NERR = 1;
  }
}

void check_flange(int IBF, int IHF, int IB, int& NERR, bool check_width) {
  if (check_width && IBF > 0 && IBF <= IB) {
    message_box("b'f应大于b或为0！");
    NERR = 1;
  }
  if ((IBF == 0 && IHF > 0) || (IBF > 0 && IHF == 0)) {
    message_box("b'f与h'f应同为0或同＞0！");
    NERR = 1;
  }
}

void check_concrete_grade(int grade, int& NERR) {
  if (grade < 15) {
    message_box("混凝土强度等级应不小于C15！");
    NERR = 1;
  }
}

void check_seismic_class(int KDZ, int LABC, int& NERR) {
  if (KDZ == 0 && LABC < 3) {
    message_box("A或B类建筑只能用于抗震设计！");
    NERR = 1;
  }
}

void check_class_concrete(int LABC, int grade, int& NERR) {
  if (LABC < 3 && grade > 60) {
    message_box("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！");
    NERR = 1;
  }
}

void advise_bar_grade(int bar_grade, int concrete_grade) {
  if (bar_grade > 360 && concrete_grade <= 24) message_box("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
}

}  // namespace qov::basis
