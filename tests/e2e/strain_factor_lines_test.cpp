// The strain non-uniformity factor psi = 1.1 - 0.65 ftk / (rho_te sigma_s)
// (GB50010-2010 7.1.2-2; with a bonded sheet times 1 + 0.415 Af/(As + Af),
// GB50367-2013 11.2.8-2, GB50608-2020 6.2.8-2) as every type that checks a
// crack width or a stiffness writes it: one writer, each type's own words,
// the numbers to the places psi needs. The members are the types' own, their
// moment set so that psi lies near its lower limit 0.2, where it is a
// difference of two numbers of about 1.1 and five places of rho_te or 0.1
// N/mm2 of the stress would move it. Each psi worked from its numbers as
// printed (809's lies in factors_as_worked_test.cpp):
//
// 503, As 800 on Ate 97500 (rho_te 0.0082, held at 0.01), C20 ftk 1.78
//   (0.65 ftk = 1.157), Mq 49.4: sigma_sq = 49.4e6 / (0.87 x 540 x 800) =
//   131.439; psi = 1.1 - 1.157 / (0.01 x 131.439) = 1.1 - 0.880257 = 0.2197.
//   With the sheet (Af 60, beta_f 0.096): sigma_sq 119.935, share = 1 + 0.415
//   x 60 / 860 = 1.028953; psi = 1.1 - 1.157 / 1.234074 = 1.1 - 0.937545 =
//   0.1625, held at 0.2.
// 504, As 942, Mq1 58.2: sigma_sq = 58.2e6 / (0.87 x 540 x 942) = 131.510;
//   psi = 1.1 - 1.157 / 1.31510 = 0.2202 (the result file its value alone).
//   Strengthened, Mq2 - Mq1 = 31.8: psi = 1.1 - 1.157 / (0.0100212 x 69.2769)
//   = 1.1 - 1.666577 = -0.5666, held at 0.2.
// 519, Mk 24: psi = 1.1 - 1.157 / (0.0254548 x 61.0301) = 1.1 - 1.157 /
//   1.553510 = 0.3552.
// 522, its own member: share = 1 + 0.415 x 100 / 1042 = 1.039827;
//   psi = 1.1 - 1.157 / (0.0253357 x 50.3032 x 1.039827) = 1.1 - 1.157 /
//   1.325227 = 1.1 - 0.873058 = 0.2269.
// 605, C25 mortar ftk 1.684 (0.65 ftk = 1.0946), As 603 on 0.5 x 200 x 300
//   (rho_te 0.0201 as it is), M0k 4, Mq 8.5: the existing beam (DEFLE, the
//   book only) psi = 1.1 - 1.0946 / (0.0201 x 29.3258) = 1.1 - 1.857012 =
//   -0.7570, held at 0.2; strengthened psi = 1.1 - 1.0946 / (0.0201 x
//   62.3174) = 1.1 - 0.873877 = 0.2261.
// 808, M40 ftk 2.39 (1.5535), M 67.6: psi = 1.1 - 1.5535 / (0.0206707 x
//   85.4559) = 1.1 - 1.5535 / 1.766443 = 1.1 - 0.879451 = 0.2205 (sigma_sq
//   printed 85.456: three places hold it to a millionth of itself).
// 502, Mi 55: sigma_si = 55e6 / (0.87 x 1256 x 560) = 89.8806, rho_te = 1256
//   / 75000 = 0.0167467; psi = 1.1 - 1.3065 / (89.8806 x 0.0167467) = 1.1 -
//   1.3065 / 1.505204 = 1.1 - 0.867989 = 0.2320.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/type_members.h"
#include "shell/types.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

TEST(StrainFactorLines, EveryTypeWritesPsiWithTheNumbersThatGiveIt) {
  const struct {
    int code;
    const char* lines;  // typed over the type's own member
    std::vector<std::string> result, book;
  } cases[] = {
      {503,
       "set 1007 49.4",
       {" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×1.78/(0.01000×131.439)=   0.2197",
        " ψ=1.1-0.65Ftk/{ρte×σsq×[1+0.415×Af/(As+Af)]}",
        " =1.1-0.65×1.78/{0.01000×119.935×[1+0.415×   60.00/(  800.0+   60.00)]}=   0.1625", " ψ<0.2, 取ψ=0.2"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{1.78}{0.01000\times131.439}=   0.2197$\\[9pt])",
        R"($\psi=1.1-\frac{0.65f_{tk}}{\rho_{te}\sigma_{sq}[1+0.415A_f/(A_s+A_f)]}$\\[9pt])",
        R"(\indent$=1.1-\frac{0.65\times1.78}{0.01000\times119.935\times[1+0.415\times   60.00/(  800.0+   60.00)]}=   0.1625$\\[9pt])",
        R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"}},
      {504,
       "set 1007 58.2",
       {" ψ=1.1-0.65Ftk/(ρte×σsq)=   0.2202", " ψ=1.1-0.65Ftk/(ρte×σsq)=  -0.5666", " ψ<0.2, 取ψ=0.2"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{1.78}{0.01000\times131.51}=   0.2202$\\[9pt])",
        R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{1.78}{0.0100212\times 69.2769}=  -0.5666$\\[9pt])",
        R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"}},
      {519,
       "set 1017 24",
       {" ψ=1.1-0.65Ftk/(ρte×σsk)=1.1-0.65×1.78/(0.0254548× 61.0301)=   0.3552"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}}=1.1-0.65\times\frac{1.78}{0.0254548\times 61.0301}=   0.3552$\\[9pt])"}},
      {522,
       "",
       {" ψ=1.1-0.65Ftk/{ρte×σsk×[1+0.415Af/(As+Af)]}",
        " =1.1-0.65×1.78/{0.0253357× 50.3032×[1+0.415×  100.00/(  942.0+  100.00)]}=   0.2269"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}[1+0.415A_f/(A_s+A_f)]}$\\[9pt])",
        R"($=1.1-0.65\times\frac{1.78}{0.0253357\times 50.3032\times[1+0.415\times  100.00/(  942.0+  100.00)]}=   0.2269$\\[9pt])"}},
      {605,
       "set 1019 4\nset 1021 8.5",
       {" M0k=    4.00kN·m; σsq=    29.33MPa; ψ=   0.2000",
        " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×1.684/(0.02010× 62.3174)=   0.2261"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{1.684}{0.02010\times 29.3258}=  -0.7570$\\[9pt])",
        R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])",
        R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{1.684}{0.02010\times 62.3174}=   0.2261$\\[9pt])"}},
      {808,
       "set 1007 67.6",
       {" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.39/(0.0206707× 85.456)=   0.2205"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.39}{0.0206707\times 85.456}=   0.2205$\\[9pt])"}},
      {502,
       "set 1017 55",
       {" ψ=1.1-0.65Ftk/{σsi×ρte}=1.1-0.65×2.01/{ 89.8806×0.0167467}=   0.2320"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\sigma_{si}\rho_{te}}=1.1-0.65\times\frac{2.01}{ 89.8806\times0.0167467}=   0.2320$\\[9pt])"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const qov::shell::TypeRow* row = qov::shell::find_type(c.code);
    ASSERT_NE(row, nullptr);
    const char* given = qov::e2e::given_member(c.code);
    Session s;
    s.open(c.code).set(1029, "Z1").script(given ? given : "").script(c.lines).press(row->calc_button);
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(row->result), c.result);
    expect_in_order(s.book("Z1", c.code), c.book);
  }
}
