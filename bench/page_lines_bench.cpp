// The page writer (book/page_lines.h) on the records of a whole calculation
// book, type 103's (a beam's shear strengthened by enlargement, 200 x 400,
// V 250 kN): its preamble and drawing carried into the first lines, running
// text, tabbings, formula lines that surely fit, and a formula held open over
// two records that runs past the page and is measured exactly. Per press of
// "计算" the writer reads every record of the book once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "book/page_lines.h"
#include "platform/report.h"

namespace {

const std::vector<std::string> kBook103 = {
    R"rec(% !Mode:: "TeX:ACP:Hard")rec",
    R"rec(\documentclass{article})rec",
    R"rec(\usepackage[paperwidth=210mm,paperheight=297mm,text={170mm,275mm},left=25.0mm,top=20pt]{geometry})rec",
    R"rec(\renewcommand{\rmdefault}{ptm})rec",
    R"rec(\usepackage[space,fntef]{ctex})rec",
    R"rec(\everymath{\displaystyle})rec",
    R"rec(\usepackage{graphpap,xcolor})rec",
    R"rec(\usepackage{tikz})rec",
    R"rec(\begin{document})rec",
    R"rec( {文件名：KL1s103.pdf            }\\)rec",
    R"rec(\large \kaishu)rec",
    R"rec({增大截面法加固梁斜截面并采用U形箍设计(求h0)                           }\\)rec",
    R"rec(\zihao{5} \songti)rec",
    R"rec(一、工程信息\\)rec",
    R"rec(\indent 工程名称：\ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ 构件编号：KL1                 \\)rec",
    R"rec(\indent 设计人：\ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ 校对人：\\[9pt])rec",
    R"rec(\indent 审定人：\ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ 负责人：\\[9pt])rec",
    R"rec(\indent 日期：2025年 1月19日\\[9pt])rec",
    R"rec(\indent 加固原因：\\[9pt])rec",
    R"rec(二、依据规范\\)rec",
    R"rec(\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\)rec",
    R"rec(\indent《混凝土结构加固设计规范》GB50367-2013②\\)rec",
    R"rec(三、示意图\\)rec",
    R"rec(\begin{picture}(120,120)(-10,-10))rec",
    R"rec(\thicklines)rec",
    R"rec(\put(  30,  70){\line(1,0){ 20}})rec",
    R"rec(\put(  50,  70){\line(0,-1){ 40}})rec",
    R"rec(\put(  50,  30){\line(-1,0){ 20}})rec",
    R"rec(\put(  30,  30){\line(0,1){ 40}})rec",
    R"rec(\color{blue})rec",
    R"rec(\put(  28,  28){\line(0,1){ 42}})rec",
    R"rec(\put(  52,  28){\line(0,1){ 42}})rec",
    R"rec(\put(  28,  28){\line(1,0){ 24}})rec",
    R"rec(\color{black})rec",
    R"rec(\put(75,50){h01})rec",
    R"rec(\color{blue})rec",
    R"rec(\put( 35, 35){\circle*{  4}})rec",
    R"rec(\put( 45, 35){\circle*{  4}})rec",
    R"rec(\put( 35, 65){\circle*{  4}})rec",
    R"rec(\put( 45, 65){\circle*{  4}})rec",
    R"rec(\color{black})rec",
    R"rec(\put(75,40){ 400})rec",
    R"rec(\put(  30,-4){ 200})rec",
    R"rec(\thinlines)rec",
    R"rec(\put(  25,  -5){\line(1,0){ 30}})rec",
    R"rec(\put(  30,  -8){\line(0,1){ 10}})rec",
    R"rec(\put(  50,  -8){\line(0,1){ 10}})rec",
    R"rec(\put(  98,  25){\line(0,1){ 50}})rec",
    R"rec(\put(  75,  30){\line(1,0){ 28}})rec",
    R"rec(\put(  75,  70){\line(1,0){ 28}})rec",
    R"rec(\end{picture})rec",
    R"rec(\ \\[9pt])rec",
    R"rec(四、输入信息\\)rec",
    R"rec(1、原构件信息\\)rec",
    R"rec(\begin{tabbing})rec",
    R"rec(\hspace{4em} \=\ 截面宽度：\ $b= 200mm$\\)rec",
    R"rec(\>原截面有效高度： \ $h_{01}= 400mm$,\ 假设$a_s=40mm$\\)rec",
    R"rec(\>T、或工字形截面翼缘高度：  \ $t=   0mm$\\)rec",
    R"rec(\>混凝土强度等级：\ C20\\)rec",
    R"rec(\>钢筋强度等级：  \ HPB300\\)rec",
    R"rec(\>原箍筋直径= 8mm,\ 肢数=2,\ 间距=200mm\\)rec",
    R"rec(\end{tabbing})rec",
    R"rec(2、加固信息\\)rec",
    R"rec(\begin{tabbing})rec",
    R"rec(\hspace{4em} \=\ 加固用混凝土强度等级：\ C30\\)rec",
    R"rec(\>受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接\\)rec",
    R"rec(\end{tabbing})rec",
    R"rec(3、荷载和地震设防信息\\)rec",
    R"rec(\hspace{4em}\=\ 非抗震设计\\)rec",
    R"rec(\begin{tabbing})rec",
    R"rec(\hspace{4em} \=\ 非抗震设计,\ 一般荷载梁,\ $V=     250.000kN$\\)rec",
    R"rec(\end{tabbing})rec",
    R"rec(五、计算系数\\)rec",
    R"rec(\hspace{2em} 1、原箍筋抗拉强度$f_{yv0}=270.N/mm^2$\\)rec",
    R"rec(\hspace{3.5em} 原混凝土抗压强度$f_{c0}= 9.6N/mm^2$\\)rec",
    R"rec(\hspace{3.5em} 原混凝土抗拉强度$f_{t0}=1.10N/mm^2$\\)rec",
    R"rec(\hspace{2em} 2、加固用混凝土抗压强度$f_{c}=14.3N/mm^2$\\)rec",
    R"rec(\hspace{3.5em} 加固用混凝土抗拉强度$f_t=1.43N/mm^2$\\)rec",
    R"rec(六、计算\\)rec",
    R"rec(\indent\heiti【解】\songti\\[9pt])rec",
    R"rec(一、原构件截面受剪承载力计算\\[9pt])rec",
    R"rec(非抗震设计,\ 一般荷载梁\\[9pt])rec",
    R"rec(配箍率$\rho_{sv}=\frac{A_{sv}}{bs}=\frac{    100.6}{ 200\times 200}=  0.252\%$\\[9pt])rec",
    R"rec(规定的最小配箍率$\rho_{sv,min}=0.24f_{t0}/f_{yv}=  0.098\%$\\[9pt])rec",
    R"rec(①剪压比允许的剪力\\[9pt])rec",
    R"rec($h_w/b=  400/ 200=  2.00\leq4$\\[9pt])rec",
    R"rec($[V_1]=0.25\beta_cf_{c0}bh_0=0.25\times1.00\times 9.6\times 200\times 400=      192.00kN$\\[9pt])rec",
    R"rec(②混凝土、箍筋、弯起筋承担的剪力\\[9pt])rec",
    R"rec($V_c=0.7f_{t0}bh_{01}=0.7\times1.10\times 200\times 400=    61.60kN$\\[9pt])rec",
    R"rec($V_{cs}=V_c+V_b+F_{yv}A_{sv}h_{01}/s$\\[9pt])rec",
    R"rec($=       61.60+   0.00+270.\times  100.6\times 400/ 200=      115.92kN$\\[9pt])rec",
    R"rec(③$V_u$取$V_{cs}$和剪压比算出的剪力的较小值，$V_{u0}=      115.92kN$\\[9pt])rec",
    R"rec(二、加固后截面受剪承载力计算\\[9pt])rec",
    R"rec(1、由截面限制条件计算加固所需截面有效高度\\[9pt])rec",
    R"rec(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c0}$和加固后截面$bh_0$\\[9pt])rec",
    R"rec($h_w/b=  520/ 200=  2.60\leq4$\\[9pt])rec",
    R"rec(由截面限制条件确定有效高度至少需要增加到\\[9pt])rec",
    R"rec($h_v=V/(0.25\beta_{c0}f_{c0}b)$\\[9pt])rec",
    R"rec($=     250000./(0.25\times1.00\times 9.6\times 200)=  520.8mm$\\[9pt])rec",
    R"rec(2、由承载力要求计算加固所需截面有效高度\\[9pt])rec",
    R"rec(由《混凝土结构加固设计规范》GB50367-2013式(5.3.2-1)\\[9pt])rec",
    R"rec($h_0=\frac{V-0.7f_{t0}bh_{01}+\alpha_c0.7f_tbh_{01}}{\alpha_c0.7f_tb+f_{yv0}\frac{A_{sv0}}{s_0}}$\\[9pt])rec",
    R"rec(\indent$=\frac{    250000.-0.7\times 1.10\times 200\times 400+0.7\times0.7\times1.43\times 200\times 400})rec",
    R"rec({0.7\times0.7\times1.43\times 200+270.\times\frac{  100.6}{ 200}}=    885.9mm$\\[9pt])rec",
    R"rec(取两方法计算结果的较大值$h_0=    885.9mm$\\[9pt])rec",
    R"rec(3、再次验算截面尺寸限制条件\\[9pt])rec",
    R"rec($4< h_w/b=  886/ 200=  4.43<6$\\[9pt])rec",
    R"rec(取值或插值$0.2393b\beta_{c0}f_{c0}h_0=)rec",
    R"rec(0.2393\times 200\times1.00\times 9.6\times  886$\\[9pt])rec",
    R"rec(\indent$=      407.08kN$)rec",
    R"rec($\geq V$,\ 满足截面限制条件！\\[9pt])rec",
    R"rec(\end{document})rec",
};

// The whole book through the writer.
void BM_PageWriterBook103(benchmark::State& state) {
  std::size_t bytes = 0;
  for (const std::string& r : kBook103) bytes += r.size();
  for (auto _ : state) {
    qov::MemorySink book;
    qov::book::PageSink page(book);
    for (const std::string& r : kBook103) page.write(r);
    page.close();
    benchmark::DoNotOptimize(book.records.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PageWriterBook103);

// The bound alone (width_at_most) on every line of the book.
void BM_WidthAtMostBook103(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& r : kBook103) benchmark::DoNotOptimize(qov::book::width_at_most(r));
}
BENCHMARK(BM_WidthAtMostBook103);

// The exact layout of the held formula, the one line of the book that runs
// past the page.
void BM_LinesOnThePageHeldFormula(benchmark::State& state) {
  std::string held;
  for (std::size_t k = 0; k + 1 < kBook103.size(); ++k)
    if (kBook103[k].rfind("\\indent$=\\frac{", 0) == 0) held = kBook103[k] + "\n" + kBook103[k + 1];
  for (auto _ : state) benchmark::DoNotOptimize(qov::book::lines_on_the_page(held));
}
BENCHMARK(BM_LinesOnThePageHeldFormula);

}  // namespace
