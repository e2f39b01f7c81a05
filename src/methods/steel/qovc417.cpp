#include "methods/steel/qovc417.h"

#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "methods/steel/flexure_lines.h"
#include "platform/line.h"

namespace qov::steel {

using namespace qov::basis;

void QOVC417(Report& rp, const std::string& NAME, const TubeJacketColumn& in) {
  const float fc1 = GETFC(rp, static_cast<float>(in.fcu0));
  const float fc2 = GETFC(rp, static_cast<float>(in.fcu_new));
  // The tube's yield and design strengths by its wall thickness.
  const SteelStrength tube = tube_steel(in);
  const float fak = tube.fy, fa = tube.f;
  tube_jacket_head(rp, 417, NAME, "外套钢管混凝土加固混凝土轴压柱正截面承载力复核", in);
  rp.book({R"(\hspace{4em}\=\ 轴心压力$N=)", F(in.N, 9, 2), R"(kN$\\)"});
  rp.result({" 既有纵向钢筋面积As=", F(in.As, 8, 1), "mm^2, 轴心压力N=", F(in.N, 9, 2), "kN"});
  rp.book(R"(\end{tabbing})");
  float fy = 0;
  tube_jacket_values(rp, in, fc1, fc2, fy, fak, fa);

  // The existing column alone (GB50010-2010 6.2.15), under the names this
  // book gives its bars and concrete: A_s at f_y, f_{c1}; its capacity
  // N_{u0} and its stability factor phi_0, so that they are not read as the
  // strengthened column's N_u and phi below (nor its capacity as the load N
  // in the result file).
  float Nu0 = 0;
  static const SymbolNames kExisting{
      {{"A^,_s", "A_s"}, {"f^,_y", "f_y"}, {"f^,_{yk}", "f_{yk}"}, {"f_c", "f_{c1}"}, {"N_u", "N_{u0}"},
       {"N_{uk}", "N_{u0k}"}, {"\\varphi", "\\varphi_0"}},
      {{"Fc", "Fc1"}, {"N=0.9φ", "Nu0=0.9φ0"}, {"Nk=0.9φ", "Nu0k=0.9φ0"}, {"0.9φ", "0.9φ0"}, {"φ", "φ0"}}};
  if (!COLUMN0(rp, circular_column(in.jacket) ? 0 : in.D1, in.D1, in.fcu0, in.bar, in.l0, in.As, Nu0, BarNames::plain,
               {}, kExisting)) {
    finish(rp, lines::beyond(kSlenderness), 2);
    return;
  }
  if (Nu0 >= in.N) {
    rp.book({R"(原柱承载力$N_{u0}=)", F(Nu0, 12, 2), R"(kN\geq N=)", F(in.N, 12, 2),
             R"(kN,$不必加固！\\)"});
    rp.result({" 原柱承载力Nu0=", F(Nu0, 12, 2), "kN≥N=", F(in.N, 12, 2), "kN,不必加固！"});
    finish(rp, line({"Nu0=", F(Nu0, 12, 2), "kN≥N=", F(in.N, 12, 2), "kN,不必加固！"}), 2);
    return;
  }
  rp.book({R"(原柱承载力$N_{u0}=)", F(Nu0, 12, 2), R"(kN< N=)", F(in.N, 12, 2),
           R"(kN,$需要加固！\\)"});
  rp.result({" 原柱承载力Nu0=", F(Nu0, 12, 2), "kN＜N=", F(in.N, 12, 2), "kN,需要加固！"});

  TubeSection s;
  std::string status;
  if (!jacketed_capacity(rp, in, fc1, fc2, fy, fak, fa, s, status)) {
    finish(rp, status, 2);
    return;
  }

  // T/CECS1217-2022 (4.2.3): N <= phi Nu, phi and Nu as their lines print
  // them (phi to four places, Nu in kN to two).
  const float Nu = static_cast<float>(basis::printed(s.Nu / 1000.0f, 2));
  const float phiNu = s.phi * Nu;
  rp.book({R"($\varphi N_u=)", basis::Ffactor(s.phi, 6, 3), R"(\times)", F(Nu, 12, 2), "=",
           F(phiNu, 9, 2), R"(kN$\\[9pt])"});
  rp.result({" φNu=", basis::Ffactor(s.phi, 6, 3), "×", F(Nu, 12, 2), "=", F(phiNu, 9, 2), "kN"});
  if (phiNu >= in.N) {
    rp.book({R"(加固柱的承载力$\varphi N_u=)", F(phiNu, 12, 2), R"(kN\geq N=)", F(in.N, 12, 2),
             R"(kN,$加固后满足要求！\\)"});
    rp.result({" 加固柱的承载力φNu=", F(phiNu, 12, 2), "kN≥N=", F(in.N, 12, 2), "kN,加固后满足要求！"});
    finish(rp, line({"加固柱φNu=", F(phiNu, 12, 2), "kN≥N=", F(in.N, 12, 2), "kN,满足要求"}), 2);
  } else {
    rp.book({R"(加固柱的承载力$\varphi N_u=)", F(phiNu, 12, 2), R"(kN< N=)", F(in.N, 12, 2),
             R"(kN,$还需要加固！\\)"});
    rp.result({" 加固柱的承载力φNu=", F(phiNu, 12, 2), "kN＜N=", F(in.N, 12, 2), "kN,还需要加固！"});
    finish(rp, line({"φNu=", F(phiNu, 12, 2), "kN＜N=", F(in.N, 12, 2), "kN,还需要加固！"}), 2);
  }
}

}  // namespace qov::steel
