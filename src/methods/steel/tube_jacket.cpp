#include "methods/steel/tube_jacket.h"

#include <cmath>

#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "basis/type_rows.h"
#include "book/swritex.h"
#include "book/texfrcfig.h"
#include "platform/acomp.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

const TubeJacketType kTubeJacketTypes[2] = {
    {.code = 417, .data_file = "qov417IN.TXT",
     .header = " 这是QOV417屏幕交互输入形成的输入数据文件",
     .names = " IB1,IBA,IC0,IS0,ICS,IQH,JGT,LH0,AS0,TGB,ZL"},
    {.code = 418, .data_file = "qov418IN.TXT",
     .header = " 这是QOV418屏幕交互输入形成的输入数据文件",
     .names = " IB1,IBA,IC0,IS0,ICS,IQH,JGT,LH0,AS0,TGB,ZL,XM1,XM2", .moments = true},
};

const TubeJacketType& tube_jacket_type(int code) { return basis::row_of(kTubeJacketTypes, code); }

void tube_jacket_head(Report& rp, int code, const std::string& NAME, const char* title,
                      const TubeJacketColumn& in) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, code, book::Standards::SteelTube, NAME,
                 gb_pad(std::string("\t") + title, 70));
  // The book's picture numbers the two mixed jackets the other way round:
  // its 3 is a square tube round a circular column (our 4, 方套圆).
  const int kind = in.jacket == 3 ? 4 : in.jacket == 4 ? 3 : in.jacket;
  book::TEXFRCFIG(rp, in.D, in.D1, kind);

  static const char* const kJackets[] = {R"(加固方式：1圆套圆\\)", R"(加固方式：2方套方\\)",
                                         R"(加固方式：3圆套方\\)", R"(加固方式：4方套圆\\)"};
  rp.book(R"(四、输入信息\\)");
  if (in.jacket >= 1 && in.jacket <= 4) rp.book(kJackets[in.jacket - 1]);
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({circular_column(in.jacket) ? R"(\hspace{4em}\=\ 圆柱截面直径：\ $D_1=)"
                                      : R"(\hspace{4em}\=\ 方柱截面宽度：\ $b_1=)",
           I(in.D1, 4), R"(mm$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(in.l0, 7), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.fcu0, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.bar), R"(\\)"});
  rp.book({R"(\>纵筋截面面积：\ $A_s=)", F(in.As, 12, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({circular_tube(in.jacket) ? R"(\hspace{4em}\=\ 加固后圆柱截面直径： \ $D=)"
                                    : R"(\hspace{4em}\=\ 加固后方柱截面宽度： \ $b_a=h_a=)",
           I(in.D, 4), R"(mm$\\)"});
  rp.book({R"(\>加固用混凝土强度等级：\ C)", I(in.fcu_new, 2), R"(\\)"});
  // The grade as the list names the steel whose strengths are taken.
  rp.book({R"(\>外套钢管的强度等级：\ )", basis::steel_grade_name(in.steel), R"(\\)"});
  rp.book({R"(\>外套钢管的壁厚：\ $t=)", F(in.t, 4, 1), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载信息\\)");
  rp.book(R"(\begin{tabbing})");
}

basis::SteelStrength tube_steel(const TubeJacketColumn& in) {
  return basis::structural_steel_strength(in.steel, in.t);
}

void tube_jacket_values(Report& rp, const TubeJacketColumn& in, float fc1, float fc2, float& fy,
                        float fak, float fa) {
  // (the existing bars at f'y, grade 500 held at 400 N/mm2:
  // GB50010-2010 4.2.3)
  fy = basis::bar_compression_strength(basis::GETFY(in.bar));
  rp.result({" 截面尺寸：既有D1=", I(in.D1, 4), ", 增大后Ba=", I(in.D, 4), "mm"});
  rp.result({" 既有混凝土C", I(in.fcu0, 2), "; 后浇混凝土C", I(in.fcu_new, 2), "; Fy=", F(fy, 4, 0),
             "MPa; Lc=", I(in.l0, 7), "mm"});
  // (each size and strength under the name the lines below substitute)
  rp.result({circular_tube(in.jacket) ? " D=" : " ba=", I(in.D, 4), circular_column(in.jacket) ? "mm; D1=" : "mm; b1=",
             I(in.D1, 4), "mm; t=", F(in.t, 4, 1), "mm; L0=", I(in.l0, 7), "mm; Fa=", F(fa, 6, 1), "; Fak=",
             F(fak, 6, 1), "; Fc1=", basis::Fstr(fc1, 4, 1), "; Fc2=", basis::Fstr(fc2, 4, 1), "MPa; Ea=206000MPa"});
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}原钢筋抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}原混凝土抗压强度$f_{c1}=)", basis::Fstr(fc1, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}加固混凝土抗压强度$f_{c2}=)", basis::Fstr(fc2, 4, 1), R"(N/mm^2$\\)"});
  const std::string band = basis::steel_band_note_tex(in.steel, tube_steel(in));
  // (the band after a comma: the value stands alone)
  const std::string after = band.empty() ? "" : ",";
  rp.book({R"(\hspace{2em}外套钢管的抗压强度标准值$f_{ak}=)", F(fak, 6, 1), R"(N/mm^2$)", after, band, R"(\\)"});
  rp.book({R"(\hspace{2em}外套钢管的抗压强度设计值$f_{a}=)", F(fa, 6, 1), R"(N/mm^2$)", after, band, R"(\\)"});
  rp.book(R"(\hspace{2em}外套钢管的弹性模量$E_a=206000N/mm^2$\\)");
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、计算原柱承载力\\[9pt])");
  rp.result(" 1、计算原柱承载力");
}


bool jacketed_capacity(Report& rp, const TubeJacketColumn& in, float fc1, float fc2, float fy,
                       float fak, float fa, TubeSection& s, std::string& status) {
  const bool tube_round = circular_tube(in.jacket);
  const bool column_round = circular_column(in.jacket);
  const float D = static_cast<float>(in.D), D1 = static_cast<float>(in.D1);
  rp.book(R"(2、计算加固柱的轴心受压承载力\\[9pt])");
  rp.result(" 2、计算加固柱的轴心受压承载力");

  // Radius of gyration and slenderness of the jacketed section (i_sc, as
  // lambda_sc: i is the existing circle's in 418).
  const float i = (tube_round ? 0.25f : 0.289f) * D;
  if (tube_round) {
    rp.book({R"(加固柱截面的回转半径$i_{sc}=0.25D=0.25\times)", I(in.D, 7), "=", F(i, 7, 1),
             R"(mm$\\[9pt])"});
    rp.result({" 加固柱截面的回转半径isc=0.25D=0.25×", I(in.D, 7), "=", F(i, 7, 1), "mm"});
  } else {
    rp.book({R"(加固柱截面的回转半径$i_{sc}=0.289b_a=0.289\times)", I(in.D, 7), "=", F(i, 7, 1),
             R"(mm$\\[9pt])"});
    rp.result({" 加固柱截面的回转半径isc=0.289ba=0.289×", I(in.D, 7), "=", F(i, 7, 1), "mm"});
  }
  s.lambda = static_cast<float>(in.l0) / i;
  rp.book({R"(加固后柱的长细比$\lambda_{sc}=l_0/i_{sc}=)", I(in.l0, 7), "/", F(i, 7, 1), "=",
           F(s.lambda, 7, 2), R"($\\[9pt])"});
  rp.result({" 加固后柱的长细比λsc=L0/isc=", I(in.l0, 7), "/", F(i, 7, 1), "=", F(s.lambda, 7, 2)});
  const float ln = 0.01f * s.lambda * (0.001f * fak + 0.781f);
  rp.book(R"(加固后柱的正则长细比\\[9pt])");
  // (to four places in the book: the stability factor below prints the
  // digits it is worked out with)
  rp.book({R"($\overline{\lambda_{sc}}=0.01\lambda_{sc}(0.001f_{ak}+0.781)=0.01\times)",
           F(s.lambda, 7, 2), R"(\times(0.001\times)", F(fak, 5, 1), "+0.781)=", F(ln, 7, 4),
           R"($\\[9pt])"});
  rp.result(" 加固后柱的正则长细比");
  rp.result({" 正则长细比λn=0.01λsc(0.001Fak+0.781)=0.01×", F(s.lambda, 7, 2), "×(0.001×",
             F(fak, 5, 1), "+0.781)=", F(ln, 7, 2)});

  // Stability factor (4.2.3); printed to three significant digits wherever
  // a line multiplies or divides by it (Ffactor): at a slenderness in the
  // hundreds it is 0.00945, and "0.009" gave phi Nu 5 % short of its value.
  // The axial check works with it as printed, to four places
  // (phi_as_printed), and prints it so.
  const float L = ln * ln;
  const float S = L + 1.0f + 0.25f * ln;
  s.phi = (S - std::sqrt(S * S - 4.0f * L)) / (2.0f * L);
  s.phi = basis::phi_as_printed(s.phi);
  const std::string l = line({F(ln, 7, 4)});
  rp.book(R"(加固后柱的轴心受压稳定系数\\[9pt])");
  rp.book(R"($\varphi=\frac{1}{2\overline{\lambda^2_{sc}}}[\overline{\lambda^2_{sc}}+(1+0.25\overline{\lambda_{sc}})-\sqrt{[\overline{\lambda^2_{sc}}+(1+0.25\overline{\lambda_{sc}})]^2-4\overline{\lambda^2_{sc}}}]$\\[9pt])");
  rp.book({R"($=\frac{1}{2\times)", l, "^2}[", l, R"(^2+(1+0.25\times)", l, R"()-\sqrt{[)", l,
           R"(^2+(1+0.25\times)", l, R"()]^2-4\times)", l, "^2}]=", basis::Ffactor(s.phi, 6, 3, 4),
           R"($\\[9pt])"});
  rp.result(" 加固后柱的轴心受压稳定系数");
  rp.result({" φ=[λn^2+(1+0.25λn)-√([λn^2+(1+0.25λn)]^2-4λn^2)]/(2λn^2)=",
             basis::Ffactor(s.phi, 5, 3, 4)});

  // Areas inside the tube and of its steel.
  const float Dt = D + 2.0f * in.t;
  if (tube_round) {
    s.A = 0.7854f * D * D;
    s.Aa = 0.7854f * Dt * Dt - s.A;
    rp.book({R"(加固后柱的截面面积$A=\pi D^2/4=3.1416\times)", I(in.D, 4), "^2/4=", F(s.A, 12, 0),
             R"(mm^2$\\[9pt])"});
    rp.book({R"(钢管的截面面积$A_a=\pi (D+2t)^2/4-A=3.1416\times()", I(in.D, 4), R"(+2\times)",
             F(in.t, 4, 1), ")^2/4-", F(s.A, 12, 0), "=", F(s.Aa, 12, 0), R"(mm^2$\\[9pt])"});
    rp.result({" 加固后柱的截面面积A=πD^2/4=3.1416×", I(in.D, 4), "^2/4=", F(s.A, 12, 0), "mm^2"});
    rp.result({" 钢管的截面面积Aa=π(D+2t)^2/4-A=3.1416×(", I(in.D, 4), "+2×", F(in.t, 4, 1),
               ")^2/4-", F(s.A, 12, 0), "=", F(s.Aa, 12, 0), "mm^2"});
  } else {
    s.A = D * D;
    s.Aa = Dt * Dt - s.A;
    rp.book({R"(加固后柱的截面面积$A=b^2_a=)", I(in.D, 4), "^2=",
             F(s.A, 12, 0), R"(mm^2$\\[9pt])"});
    rp.book({R"(钢管的截面面积$A_a=(b_a+2t)^2-A=()", I(in.D, 4), R"(+2\times)", F(in.t, 4, 1),
             ")^2-", F(s.A, 12, 0), "=", F(s.Aa, 12, 0), R"(mm^2$\\[9pt])"});
    rp.result({" 加固后柱的截面面积A=ba^2=", I(in.D, 4), "^2=", F(s.A, 12, 0),
               "mm^2"});
    rp.result({" 钢管的截面面积Aa=(ba+2t)^2-A=(", I(in.D, 4), "+2×", F(in.t, 4, 1), ")^2-",
               F(s.A, 12, 0), "=", F(s.Aa, 12, 0), "mm^2"});
  }
  s.A0 = s.A - in.As;
  rp.book({R"(加固后柱的截面净面积$A_0=A-A_s=)", F(s.A, 12, 0), "-", F(in.As, 7, 1), "=",
           F(s.A0, 12, 0), R"(mm^2$\\[9pt])"});
  rp.result({" 加固后柱的截面净面积A0=A-As=", F(s.A, 12, 0), "-", F(in.As, 7, 1), "=",
             F(s.A0, 12, 0), "mm^2"});

  // The existing concrete holds the bars; the new concrete fills the rest of
  // the tube, so that Ac1 + Ac2 = A0.
  const float column = column_round ? 0.7854f * D1 * D1 : D1 * D1;
  const float Ac1 = column - in.As;
  const float Ac2 = s.A - column;
  if (column_round) {
    rp.book({R"(原柱混凝土的截面面积$A_{c1}=\pi D^2_1/4-A_s=3.1416\times)", I(in.D1, 4), "^2/4-",
             F(in.As, 7, 1), "=", F(Ac1, 12, 0), R"(mm^2$\\[9pt])"});
    rp.result({" 原柱混凝土的截面面积Ac1=πD1^2/4-As=3.1416×", I(in.D1, 4), "^2/4-",
               F(in.As, 7, 1), "=", F(Ac1, 12, 0), "mm^2"});
  } else {
    rp.book({R"(原柱混凝土的截面面积$A_{c1}=b^2_1-A_s=)", I(in.D1, 4), R"(\times)", I(in.D1, 4),
             "-", F(in.As, 7, 1), "=", F(Ac1, 12, 0), R"(mm^2$\\[9pt])"});
    rp.result({" 原柱混凝土的截面面积Ac1=b1^2-As=", I(in.D1, 4), "×", I(in.D1, 4), "-",
               F(in.As, 7, 1), "=", F(Ac1, 12, 0), "mm^2"});
  }
  if (!(Ac1 > 0.0f)) {
    // The bars take the whole existing section: no concrete is left to it.
    rp.book(R"($A_{c1}\leq0$,\ 纵筋面积不小于原柱截面面积，无法计算！\\[9pt])");
    rp.result(" Ac1≤0, 纵筋面积不小于原柱截面面积，无法计算！");
    status = "Ac1≤0, 纵筋面积不小于原柱截面面积，无法计算！";
    return false;
  }
  if (column_round) {
    rp.book({R"(后浇混凝土的截面面积$A_{c2}=A-\pi D^2_1/4=)", F(s.A, 12, 0), "-", F(column, 12, 0),
             "=", F(Ac2, 12, 0), R"(mm^2$\\[9pt])"});
    rp.result({" 后浇混凝土的截面面积Ac2=A-πD1^2/4=", F(s.A, 12, 0), "-", F(column, 12, 0), "=",
               F(Ac2, 12, 0), "mm^2"});
  } else {
    rp.book({R"(后浇混凝土的截面面积$A_{c2}=A-b^2_1=)", F(s.A, 12, 0), "-", F(column, 12, 0), "=",
             F(Ac2, 12, 0), R"(mm^2$\\[9pt])"});
    rp.result({" 后浇混凝土的截面面积Ac2=A-b1^2=", F(s.A, 12, 0), "-", F(column, 12, 0), "=",
               F(Ac2, 12, 0), "mm^2"});
  }

  // Equivalent concrete and the tube's shape factors (4.2.2).
  s.fcw = (fc1 * Ac1 + fc2 * Ac2) / (Ac1 + Ac2);
  rp.book(R"(加固后柱的混凝土等效抗压强度设计值\\[9pt])");
  rp.book({R"($f_{cw}=\frac{f_{c1}A_{c1}+f_{c2}A_{c2}}{A_{c1}+A_{c2}}=\frac{)", basis::Fstr(fc1, 4, 1),
           R"(\times)", F(Ac1, 12, 0), "+", basis::Fstr(fc2, 4, 1), R"(\times)", F(Ac2, 12, 0), "}{",
           F(Ac1, 12, 0), "+", F(Ac2, 12, 0), "}=", F(s.fcw, 6, 2), R"(N/mm^2$\\[9pt])"});
  rp.result(" 加固后柱的混凝土等效抗压强度设计值");
  rp.result({" Fcw={Fc1×Ac1+Fc2×Ac2}/{Ac1+Ac2}={", basis::Fstr(fc1, 4, 1), "×", F(Ac1, 12, 0), "+",
             basis::Fstr(fc2, 4, 1), "×", F(Ac2, 12, 0), "}/{", F(Ac1, 12, 0), "+", F(Ac2, 12, 0), "}"});
  rp.result({" =", F(s.fcw, 6, 2), "N/mm^2"});
  rp.result({" Fcw=", F(s.fcw, 6, 2), "N/mm^2"});  // (the value under its name, for the lines below)
  float B = 0, C = 0;
  rp.book(R"(外套钢管截面形状对套箍效应的影响系数\\[9pt])");
  rp.result(" 外套钢管截面形状对套箍效应的影响系数");
  if (tube_round) {
    B = 0.133f * fa / 213.0f + 0.918f;
    C = -0.24f * s.fcw / 14.4f + 0.104f;
    rp.book({R"($B^,=0.133f_a/213+0.918=0.133\times)", F(fa, 6, 1), "/213+0.918=", F(B, 7, 3),
             R"($\\[9pt])"});
    rp.book({R"($C^,=-0.24f_{cw}/14.4+0.104=-0.24\times)", F(s.fcw, 6, 2), "/14.4+0.104=",
             F(C, 7, 3), R"($\\[9pt])"});
    rp.result({" B\"=0.133Fa/213+0.918=0.133×", F(fa, 6, 1), "/213+0.918=", F(B, 7, 3)});
    rp.result({" C\"=-0.24Fcw/14.4+0.104=-0.24×", F(s.fcw, 6, 2), "/14.4+0.104=", F(C, 7, 3)});
  } else {
    B = -0.087f * fa / 213.0f + 0.675f;
    C = -0.276f * s.fcw / 14.4f + 0.424f;
    rp.book({R"($B^,=-0.087f_a/213+0.675=-0.087\times)", F(fa, 6, 1), "/213+0.675=", F(B, 7, 3),
             R"($\\[9pt])"});
    rp.book({R"($C^,=-0.276f_{cw}/14.4+0.424=-0.276\times)", F(s.fcw, 6, 2), "/14.4+0.424=",
             F(C, 7, 3), R"($\\[9pt])"});
    rp.result({" B\"=-0.087Fa/213+0.675=-0.087×", F(fa, 6, 1), "/213+0.675=", F(B, 7, 3)});
    rp.result({" C\"=-0.276Fcw/14.4+0.424=-0.276×", F(s.fcw, 6, 2), "/14.4+0.424=", F(C, 7, 3)});
  }

  // Steel ratio and confinement factor, 0.5 <= xi <= 2.0 (the ratio named
  // alpha_sc: alpha is the existing circle's angle in 418). alpha is printed
  // to four places, the places xi takes it with (0.1035 printed 0.103 moves
  // xi by 0.5 %).
  const float alpha = s.Aa / (Ac1 + Ac2);
  rp.book({R"(加固柱的含钢率$\alpha_{sc}=\frac{A_a}{A_{c1}+A_{c2}}=\frac{)", F(s.Aa, 12, 1), "}{",
           F(Ac1, 12, 0), "+", F(Ac2, 12, 0), "}=", F(alpha, 7, 4), R"($\\[9pt])"});
  rp.result({" 加固柱的含钢率αsc=Aa/{Ac1+Ac2}=", F(s.Aa, 12, 1), "/{", F(Ac1, 12, 0), "+",
             F(Ac2, 12, 0), "}=", F(alpha, 7, 4)});
  s.xi = alpha * fa / s.fcw;
  rp.book({R"(加固柱的套箍系数$\xi=\alpha_{sc}\frac{f_a}{f_{cw}}=)", F(alpha, 7, 4), R"(\times\frac{)",
           F(fa, 6, 1), "}{", F(s.fcw, 6, 2), "}=", F(s.xi, 6, 3), R"($\\[9pt])"});
  rp.result({" 加固柱的套箍系数ξ=αsc×Fa/Fcw=", F(alpha, 7, 4), "×", F(fa, 6, 1), "/", F(s.fcw, 6, 2),
             "=", F(s.xi, 6, 3)});
  if (s.xi < 0.5f || s.xi > 2.0f) {
    const bool low = s.xi < 0.5f;
    rp.book(low ? R"(加固柱的套箍系数$\xi$不得小于$0.5$！退出\\[9pt])"
                : R"(加固柱的套箍系数$\xi$不得大于$2.0$！退出\\[9pt])");
    status = line({"加固柱的套箍系数ξ=", F(s.xi, 5, 3), low ? "。其不得小于0.5！" : "。其不得大于2.0！"});
    rp.result(" " + status);
    return false;
  }

  // Strength and axial capacity of the section (4.2.1).
  s.fsc = (C * s.xi * s.xi + B * s.xi + 1.212f) * s.fcw;
  rp.book(R"(不考虑原柱纵筋影响的加固柱抗压强度设计值\\[9pt])");
  rp.book({R"($f_{sc}=[1.212+B^,\xi+C^,\xi^2]f_{cw}=[1.212+()", F(B, 7, 3), R"()\times)",
           F(s.xi, 6, 3), "+(", F(C, 7, 3), R"()\times)", F(s.xi, 6, 3), R"(^2]\times)",
           F(s.fcw, 6, 2), "=", F(s.fsc, 6, 2), R"(N/mm^2$\\[9pt])"});
  rp.result(" 不考虑原柱纵筋影响的加固柱抗压强度设计值");
  rp.result({" Fsc=[1.212+B\"ξ+C\"ξ^2]Fcw=[1.212+(", F(B, 7, 3), ")×", F(s.xi, 6, 3), "+(",
             F(C, 7, 3), ")×", F(s.xi, 6, 3), "^2]×", F(s.fcw, 6, 2), "=", F(s.fsc, 6, 2),
             "N/mm^2"});
  // The axial check takes fsc and A0 as the line prints them (fsc to two
  // places, A0 whole), so that its numbers give its Nu, printed in kN to the
  // two places its verdict carries it with.
  s.Nu = static_cast<float>(basis::printed(s.fsc, 2) * basis::printed(s.A0, 0)) + fy * in.As;
  rp.book({R"(加固柱的轴心受压承载力$N_u=f_{sc}A_0+f_yA_s=)", F(s.fsc, 6, 2), R"(\times)",
           F(s.A0, 12, 0), "+", F(fy, 5, 1), R"(\times)", F(in.As, 7, 1), "=",
           F(s.Nu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" 加固柱的轴心受压承载力Nu=FscA0+FyAs=", F(s.fsc, 6, 2), "×", F(s.A0, 12, 0), "+",
             F(fy, 5, 1), "×", F(in.As, 7, 1), "=", F(s.Nu / 1000.0f, 12, 2), "kN"});
  return true;
}

}  // namespace qov::steel
