#include "basis/equal_angles.h"

#include <cstdio>
#include <string>

#include "basis/kernel_lines.h"
#include "platform/text.h"

namespace qov::basis {

using lines::F;

namespace {

struct Angle {
  // Leg width x thickness. Held in the row rather than pointed to, the table
  // needs no relocation when the program is loaded.
  char name[10];
  int t;             // thickness, mm
  float A;           // area of one angle, mm2
  float ix;          // radius of gyration about the axis parallel to a leg, mm
  float z0;          // centroid distance from the back of a leg, mm
};

// GB/T 706 hot-rolled equal-leg angles, in the order of the selection list.
constexpr Angle kAngles[84] = {
    {"L50×5", 5, 480.0f, 15.3f, 14.2f},  // 1
    {"L50×6", 6, 569.0f, 15.2f, 14.6f},  // 2
    {"L56×5", 5, 542.0f, 17.2f, 15.7f},  // 3
    {"L56×6", 6, 642.0f, 17.1f, 16.1f},  // 4
    {"L56×7", 7, 740.0f, 16.9f, 16.4f},  // 5
    {"L56×8", 8, 837.0f, 16.8f, 16.8f},  // 6
    {"L60×5", 5, 583.0f, 18.5f, 16.7f},  // 7
    {"L60×6", 6, 691.0f, 18.3f, 17.0f},  // 8
    {"L60×7", 7, 798.0f, 18.2f, 17.4f},  // 9
    {"L60×8", 8, 902.0f, 18.1f, 17.8f},  // 10
    {"L63×5", 5, 614.0f, 19.4f, 17.4f},  // 11
    {"L63×6", 6, 729.0f, 19.3f, 17.8f},  // 12
    {"L63×7", 7, 841.0f, 19.2f, 18.2f},  // 13
    {"L63×8", 8, 952.0f, 19.0f, 18.5f},  // 14
    {"L63×10", 10, 1166.0f, 18.8f, 19.3f},  // 15
    {"L70×5", 5, 688.0f, 21.6f, 19.1f},  // 16
    {"L70×6", 6, 816.0f, 21.5f, 19.5f},  // 17
    {"L70×7", 7, 942.0f, 21.4f, 19.9f},  // 18
    {"L70×8", 8, 1067.0f, 21.2f, 20.3f},  // 19
    {"L75×5", 5, 741.0f, 23.3f, 20.4f},  // 20
    {"L75×6", 6, 880.0f, 23.1f, 20.7f},  // 21
    {"L75×7", 7, 1016.0f, 23.0f, 21.1f},  // 22
    {"L75×8", 8, 1150.0f, 22.8f, 21.5f},  // 23
    {"L75×9", 9, 1283.0f, 22.7f, 21.8f},  // 24
    {"L75×10", 10, 1413.0f, 22.6f, 22.2f},  // 25
    {"L80×5", 5, 791.0f, 24.8f, 21.5f},  // 26
    {"L80×6", 6, 940.0f, 24.7f, 21.9f},  // 27
    {"L80×7", 7, 1086.0f, 24.6f, 22.3f},  // 28
    {"L80×8", 8, 1230.0f, 24.4f, 22.7f},  // 29
    {"L80×9", 9, 1373.0f, 24.3f, 23.1f},  // 30
    {"L80×10", 10, 1513.0f, 24.2f, 23.5f},  // 31
    {"L90×6", 6, 1064.0f, 27.9f, 24.4f},  // 32
    {"L90×7", 7, 1230.0f, 27.8f, 24.8f},  // 33
    {"L90×8", 8, 1394.0f, 27.6f, 25.2f},  // 34
    {"L90×9", 9, 1557.0f, 27.5f, 25.6f},  // 35
    {"L90×10", 10, 1717.0f, 27.4f, 25.9f},  // 36
    {"L90×12", 12, 2031.0f, 27.1f, 26.7f},  // 37
    {"L100×6", 6, 1193.0f, 31.0f, 26.7f},  // 38
    {"L100×7", 7, 1380.0f, 30.9f, 27.1f},  // 39
    {"L100×8", 8, 1564.0f, 30.8f, 27.6f},  // 40
    {"L100×9", 9, 1746.0f, 30.7f, 28.0f},  // 41
    {"L100×10", 10, 1926.0f, 30.5f, 28.4f},  // 42
    {"L100×12", 12, 2280.0f, 30.3f, 29.1f},  // 43
    {"L100×14", 14, 2626.0f, 30.0f, 29.9f},  // 44
    {"L100×16", 16, 2963.0f, 29.8f, 30.6f},  // 45
    {"L110×7", 7, 1520.0f, 34.1f, 29.6f},  // 46
    {"L110×8", 8, 1724.0f, 34.0f, 30.1f},  // 47
    {"L110×10", 10, 2126.0f, 33.8f, 30.9f},  // 48
    {"L110×12", 12, 2520.0f, 33.5f, 31.6f},  // 49
    {"L110×14", 14, 2906.0f, 33.2f, 32.4f},  // 50
    {"L125×8", 8, 1975.0f, 38.8f, 33.7f},  // 51
    {"L125×10", 10, 2437.0f, 38.5f, 34.5f},  // 52
    {"L125×12", 12, 2891.0f, 38.3f, 35.3f},  // 53
    {"L125×14", 14, 3337.0f, 38.0f, 36.1f},  // 54
    {"L125×16", 16, 3774.0f, 37.7f, 36.8f},  // 55
    {"L140×10", 10, 2737.0f, 43.4f, 38.2f},  // 56
    {"L140×12", 12, 3251.0f, 43.1f, 39.0f},  // 57
    {"L140×14", 14, 3757.0f, 42.8f, 39.8f},  // 58
    {"L140×16", 16, 4254.0f, 42.6f, 40.6f},  // 59
    {"L150×8", 8, 2375.0f, 46.9f, 39.9f},  // 60
    {"L150×10", 10, 2937.0f, 46.6f, 40.8f},  // 61
    {"L150×12", 12, 3491.0f, 46.3f, 41.5f},  // 62
    {"L150×14", 14, 4037.0f, 46.0f, 42.3f},  // 63
    {"L150×15", 15, 4306.0f, 45.9f, 42.7f},  // 64
    {"L150×16", 16, 4574.0f, 45.8f, 43.1f},  // 65
    {"L160×10", 10, 3150.0f, 49.8f, 43.1f},  // 66
    {"L160×12", 12, 3744.0f, 49.5f, 43.9f},  // 67
    {"L160×14", 14, 4330.0f, 49.2f, 44.7f},  // 68
    {"L160×16", 16, 4907.0f, 48.9f, 45.5f},  // 69
    {"L180×12", 12, 4224.0f, 55.9f, 48.9f},  // 70
    {"L180×14", 14, 4890.0f, 55.6f, 49.7f},  // 71
    {"L180×16", 16, 5547.0f, 55.4f, 50.5f},  // 72
    {"L180×18", 18, 6196.0f, 55.0f, 51.3f},  // 73
    {"L200×14", 14, 5464.0f, 62.0f, 54.6f},  // 74
    {"L200×16", 16, 6201.0f, 61.8f, 55.4f},  // 75
    {"L200×18", 18, 6930.0f, 61.5f, 56.2f},  // 76
    {"L200×20", 20, 7651.0f, 61.2f, 56.9f},  // 77
    {"L200×24", 24, 9066.0f, 60.7f, 58.7f},  // 78
    {"L220×16", 16, 6867.0f, 68.1f, 60.3f},  // 79
    {"L220×18", 18, 7675.0f, 67.9f, 61.1f},  // 80
    {"L220×20", 20, 8476.0f, 67.6f, 61.8f},  // 81
    {"L220×22", 22, 9268.0f, 67.3f, 62.6f},  // 82
    {"L220×24", 24, 10050.0f, 67.1f, 63.3f},  // 83
    {"L220×26", 26, 10830.0f, 66.8f, 64.1f},  // 84
};

bool in(int k, int lo, int hi) { return k >= lo && k <= hi; }

// The lines of rows 36-40, 42-54, 56-59 and 67-77 give ix before z0 (the
// result file also in rows 22 and 27).
bool ix_first_in_book(int k) {
  return in(k, 36, 40) || in(k, 42, 54) || in(k, 56, 59) || in(k, 67, 77);
}
bool ix_first_in_result(int k) { return k == 22 || k == 27 || ix_first_in_book(k); }

// Row 1 and rows 78-84 give their numbers in fixed fields (the area with the
// point of Fw.0); the other rows as plain numbers.
bool fixed_fields(int k) { return k == 1 || k >= 78; }

std::string plain1(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

std::string area_text(int k, float A) {
  if (fixed_fields(k)) return F(A, k >= 83 ? 7 : 6, 0);
  return std::to_string(static_cast<int>(A));
}

std::string length_text(int k, float v) { return fixed_fields(k) ? F(v, 5, 1) : plain1(v); }

}  // namespace

const std::string& equal_angle_list() {
  static const std::string items = [] {
    std::string s;
    for (const Angle& a : kAngles) s += gb_right(a.name, 8);
    return s;
  }();
  return items;
}

int equal_angle_thickness(int k) { return (k >= 1 && k <= 84) ? kAngles[k - 1].t : 0; }

void WRGTLFPY(Report& rp, const int& k, int& t, float& A, float& ix, float& z0, int& flag) {
  flag = 0;
  if (k < 1 || k > 84) {
    rp.book("\\hspace{3.5em}错误！调取了不存在的角钢型号！\\\\");
    rp.result(" 错误！调取了不存在的角钢型号！");
    t = 0;
    A = ix = z0 = 1.0f;
    flag = 1;
    return;
  }
  const Angle& row = kAngles[k - 1];
  t = row.t;
  A = row.A;
  ix = row.ix;
  z0 = row.z0;

  const std::string area = area_text(k, A), sz0 = length_text(k, z0), six = length_text(k, ix);
  const std::string book_z0 = ",\\ z_0=" + sz0 + "mm", book_ix = ",\\ i_x=" + six + "mm";
  std::string book = "\\hspace{3.5em}" + std::string(row.name) + ",\\ $A_{p1}=" + area + "mm^2" +
                     (ix_first_in_book(k) ? book_ix + book_z0 : book_z0 + book_ix);
  // a_a = z0 - t: from the inner face of a leg (the concrete face the angle
  // sits on) to the centroid of the angle; row 50 does not give it.
  if (k != 50) book += ",\\ a_a=" + F(z0 - static_cast<float>(t), 5, 1) + "mm";
  rp.book({book, "$\\\\"});

  const char* label = "Ap1";
  const std::string r_z0 = "z0=" + sz0 + "mm", r_ix = "ix=" + six + "mm";
  rp.result({" 角钢", std::to_string(k), ":", row.name, ", ", label, "=", area, "mm^2, ",
             (ix_first_in_result(k) ? r_ix + ", " + r_z0 : r_z0 + ", " + r_ix)});
}

}  // namespace qov::basis
