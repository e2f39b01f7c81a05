#include "basis/accept_checks.h"

#include <algorithm>

#include "basis/hoop_ratio.h"

#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::basis {

void input_message(const std::string& text, const std::string& title) {
  WMessageBox(0, 3, 1, text, title);
}

void accept_rectangle(int b_field, int& b, int h_field, int& h, int& NERR,
                      const std::string& no_circle) {
  const Rejections checks(NERR);
  WDialogGetInteger(b_field, b);
  if (b == 0) checks.reject(no_circle);
  else if (b < 50) checks.count("矩形输入的 b 不能小于允许值 50 mm！");
  WDialogGetInteger(h_field, h);
  if (h < 50) checks.count("矩形输入的 h 不能小于允许值 50 mm！");
}

void reject_hoops_outside_cover(int c, int d, const char* message, int& NERR) {
  if (c > 0 && !hoops_inside_cover(c, d == 7 ? 6.5 : d)) Rejections(NERR).reject(message);
}

void accept_cover(int field, int& a, int& NERR) {
  WDialogGetInteger(field, a);
  if (a == 0) Rejections(NERR).reject("钢筋中心至混凝土近边距离不能是 0 ！");
}

void reject_below_c15(int fcu, int& NERR) {
  if (fcu < 15) Rejections(NERR).reject("混凝土强度等级应不小于C15！");
}

void warn_hrb400_below_c25(int grade, int fcu) {
  if (grade > 360 && fcu < 25) input_message("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
}

void check_building_class(int seismic, int labc, int fcu, int& NERR) {
  check_seismic_class(seismic, labc, NERR);
  check_class_concrete(labc, fcu, NERR);
}

void put_flag(int field, int flag) {
  if (flag == 0 || flag == 1) WDialogPutCheckBox(field, flag);
}

std::string member_name(int field) {
  std::string name;
  WDialogGetString(field, name);
  return gb_pad(name, 20);
}

void read_section_size(int width_field, int height_field, int& b, int& h, const char* prefix,
                       int& NERR, bool circle) {
  const Rejections checks(NERR);
  const std::string head(prefix);
  WDialogGetInteger(width_field, b);
  if ((!circle || b > 0) && b < 50) checks.count(head + " b 不能小于允许值 50 mm！");
  WDialogGetInteger(height_field, h);
  if (h < 50) checks.count(head + " h 不能小于允许值 50 mm！");
}

void check_compression_bars(float ASB, int IAB, int& NERR) {
  const Rejections checks(NERR);
  if (ASB > 0 && IAB == 0) checks.reject("A's＞0，a'不能等于0！");
  if (ASB <= 0 && IAB != 0) checks.reject("A's=0.0，a'应填 0 ！");
}

void refuse_impossible_member(const MemberFields& m, int& NERR) {
  const Rejections checks(NERR);
  const FieldValues value = [&m](int field) {
    if (std::find(m.choices.begin(), m.choices.end(), field) != m.choices.end()) {
      int item = 0;
      WDialogGetMenu(field, item);
      return static_cast<double>(item);
    }
    float v = 0.0f;
    WDialogPeekReal(field, v);
    return static_cast<double>(v);
  };
  for (const std::string& message : impossible_member(m, value)) checks.count(message);
}

void check_flange_depth(int IHF, int IH, int& NERR) {
  if (IHF >= IH) Rejections(NERR).reject("h’f不能大于h！");
}

void check_flange_pair(int IBF, int IHF, int& NERR) {
  if ((IBF == 0 && IHF > 0) || (IBF > 0 && IHF == 0)) Rejections(NERR).reject("b'f与h'f应同为0或同＞0！");
}

void check_seismic_class(int KDZ, int LABC, int& NERR) {
  if (KDZ == 0 && LABC < 3) Rejections(NERR).reject("A或B类建筑只能用于抗震设计！");
}

void check_class_concrete(int LABC, int grade, int& NERR) {
  if (LABC < 3 && grade > 60) Rejections(NERR).reject("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！");
}

void remind_beam_without_stirrups(int legs) {
  if (legs == 0) input_message("箍筋肢数确实是 0 （无箍筋）吗？", "提醒！");
}

void check_beam_stirrup_legs(int legs, int seismic, int& NERR) {
  if (legs != 0) return;
  if (seismic == 0) {
    remind_beam_without_stirrups(legs);
  } else {
    input_message("抗震设计时，箍筋肢数不能是 0 ！", "错误");
    NERR = 1;
  }
}

}  // namespace qov::basis
