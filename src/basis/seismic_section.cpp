#include "basis/seismic_section.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis {

SectionActions seismic_section_actions(float gra, const SectionActions& entered) {
  // gamma_Ra S <= R (GB50011-2010 5.4.2): every action times gamma_Ra.
  return {gra * entered.N, gra * entered.Mm, gra * entered.Mn};
}

float seismic_axial_capacity(float gra, float Nu) { return Nu / gra; }

void write_seismic_axial_force(Report& rp, float gra, float N, float Ns, const SeismicFactorName& g) {
  const std::string r = g.result, b = g.book;
  rp.result({" 抗震设计, 按", r, "·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘", r, ": 取N=", r, "×N=", Fw(gra, 6, 4),
             "×", Ffit(N, 9, 2), "=", Ffit(Ns, 9, 2), "kN"});
  rp.book({R"(抗震设计,\ 按$)", b, R"(S\leq R$(GB50011-2010\ 5.4.2)轴力与弯矩同乘$)", b, R"($:\ )",
           R"(取$N=)", b, "N=", Fw(gra, 6, 4), R"(\times)", Ffit(N, 9, 2), "=", Ffit(Ns, 9, 2),
           R"(kN$\\[9pt])"});
}

void write_seismic_moment(Report& rp, const std::string& result_name, const std::string& book_name,
                          float gra, float M, float Ms, const SeismicFactorName& g) {
  const std::string r = g.result, b = g.book;
  // The moment the static formulas take from here on is gamma_Ra M, held
  // under the moment's own name ("取"), as the axial force's line holds N.
  rp.result({" 取", result_name, "=", r, "×", result_name, "=", Fw(gra, 6, 4), "×", Ffit(M, 9, 2), "=",
             Ffit(Ms, 9, 2), "kN·m"});
  rp.book({"取$", book_name, "=", b, book_name, "=", Fw(gra, 6, 4), R"(\times)", Ffit(M, 9, 2),
           "=", Ffit(Ms, 9, 2), R"(kN\bullet m$\\[9pt])"});
}

void write_seismic_eccentricity(Report& rp, float e0) {
  rp.result({" 偏心距e0=M/N=", Ffit(e0, 9, 2), "mm不变"});
  rp.book({R"(偏心距$e_0=M/N=)", Ffit(e0, 9, 2), R"(mm$不变\\[9pt])"});
}

void write_seismic_static_follows(Report& rp) {
  rp.result(" 以上述作用按非抗震公式计算。");
  rp.book(R"(以上述作用按非抗震公式计算。\\[9pt])");
}

SectionActions apply_seismic_section_rule(Report& rp, float gra, const SectionActions& entered,
                                          const SectionMomentNames& names, const SeismicFactorName& g) {
  const SectionActions s = seismic_section_actions(gra, entered);
  write_seismic_axial_force(rp, gra, entered.N, s.N, g);
  write_seismic_moment(rp, names.Mm_result, names.Mm_book, gra, entered.Mm, s.Mm, g);
  if (names.Mn_result) write_seismic_moment(rp, names.Mn_result, names.Mn_book, gra, entered.Mn, s.Mn, g);
  write_seismic_static_follows(rp);
  return s;
}

float apply_seismic_section_rule_e0(Report& rp, float gra, float N, float e0, const SeismicFactorName& g) {
  const float Ns = seismic_section_actions(gra, {N, N * e0 / 1000.0f, 0.0f}).N;
  write_seismic_axial_force(rp, gra, N, Ns, g);
  write_seismic_eccentricity(rp, e0);
  write_seismic_static_follows(rp);
  return Ns;
}

std::string write_seismic_axial_capacity(Report& rp, float gra, float Nu, float NuE) {
  rp.result({" 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=", Ffit(Nu, 9, 2), "/", Fw(gra, 6, 4), "=",
             Ffit(NuE, 9, 2), "kN"});
  rp.book({R"(抗震设计,\ 按$\gamma_{Ra}N\leq N_u$(GB50011-2010\ 5.4.2):\ $N_{uE}=N_u/\gamma_{Ra}=)", Ffit(Nu, 9, 2),
           "/", Fw(gra, 6, 4), "=", Ffit(NuE, 9, 2), R"(kN$\\[9pt])"});
  std::string value = Ffit(NuE, 9, 2);
  value.erase(0, value.find_first_not_of(' '));
  return "NuE=Nu/γRa=" + value + "kN";
}

void write_seismic_moment_capacity(Report& rp, float gra, float Mu, float MuE, const SeismicFactorName& g,
                                   const CapacityNames& n) {
  const std::string r = g.result, b = g.book;
  rp.result({" 抗震设计, 按", r, "·M≤", n.Mu_result, "(GB50011-2010 5.4.2): ", n.MuE_result, "=", n.Mu_result, "/", r, "=",
             Ffit(Mu, 9, 2), "/", Fw(gra, 6, 4), "=", Ffit(MuE, 9, 2), "kN·m"});
  rp.book({R"(抗震设计,\ 按$)", b, R"(M\leq )", n.Mu_book, R"($(GB50011-2010\ 5.4.2):\ $)", n.MuE_book, "=", n.Mu_book,
           "/", b, "=", Ffit(Mu, 9, 2), "/", Fw(gra, 6, 4), "=", Ffit(MuE, 9, 2), R"(kN\bullet m$\\[9pt])"});
}

}  // namespace qov::basis
