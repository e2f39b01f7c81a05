#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/drives.h"
#include "platform/records.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/file_size_limit.h"
#include "test_support/temp_root.h"

using namespace qov;
namespace fs = std::filesystem;

static std::string raw(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Drives, MapsDrivesUnderTheRootIgnoringCase) {
  TempRoot root;
  EXPECT_EQ(map_path("D:\\qovPROJ\\a.txt"), root.path() / "D" / "qovPROJ" / "a.txt");
  EXPECT_EQ(map_path("c:\\qovpath.txt"), root.path() / "C" / "qovpath.txt");
  ASSERT_TRUE(make_folder("d:\\qovproj"));
  // The folder made as "d:\qovproj" is the folder "D:\qovPROJ\".
  EXPECT_EQ(map_path("D:\\qovPROJ\\x.OUT"), root.path() / "D" / "qovproj" / "x.OUT");
  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\RES.OUT", "结果"));
  EXPECT_EQ(file_size("d:\\QOVPROJ\\res.out"), 4);
  EXPECT_EQ(file_size("D:\\qovPROJ\\none.out"), -1);
  EXPECT_EQ(file_size("D:\\qovPROJ"), -1);  // a folder is not a file
  // ".." does not lead out of the root.
  EXPECT_EQ(map_path("D:\\..\\..\\etc"), root.path() / "D" / "__" / "__" / "etc");
}

// Lookups remember what they learnt of a folder; files the program makes or
// removes after the first lookup must still be found or missed as on disk.
TEST(Drives, FileMadeAfterTheFirstLookupIsFoundInAnyCase) {
  TempRoot root;
  ASSERT_TRUE(make_folder("d:\\qovproj"));
  const fs::path dir = root.path() / "D" / "qovproj";
  EXPECT_EQ(file_size("D:\\qovPROJ\\KL1s103.tex"), -1);
  EXPECT_EQ(file_size("D:\\qovPROJ\\增大梁受剪.OUT"), -1);
  // Made by the program, one through a stream and one whole.
  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\KL1s103.tex", "书"));
  ASSERT_TRUE(unit(8).open("D:\\qovPROJ\\增大梁受剪.OUT"));
  unit(8).write("结果");
  unit(8).close();
  EXPECT_EQ(file_size("d:\\QOVPROJ\\kl1S103.TEX"), 2);
  EXPECT_EQ(map_path("d:\\qovproj\\kl1s103.tex"), dir / "KL1s103.tex");
  // The same path as text, through a remembered folder and through one
  // looked up anew.
  EXPECT_EQ(map_path_text("d:\\qovproj\\kl1s103.tex"), (dir / "KL1s103.tex").native());
  EXPECT_EQ(map_path_text("D:\\QOVPROJ\\"), dir.native());
  EXPECT_EQ(map_path("D:\\qovPROJ\\增大梁受剪.out"), dir / "增大梁受剪.OUT");
  // Two streams open at once, each putting its file in place when it closes,
  // read back in another case at once (the folder's time need not have moved).
  ASSERT_TRUE(unit(8).open("D:\\qovPROJ\\R.OUT"));
  ASSERT_TRUE(unit(9).open("D:\\qovPROJ\\b.TEX"));
  unit(8).write("r");
  unit(9).write("bb");
  unit(9).close();
  unit(8).close();
  EXPECT_EQ(file_size("D:\\qovPROJ\\r.out"), 2);
  EXPECT_EQ(file_size("D:\\qovPROJ\\B.tex"), 3);
  // Made by another program after the folder was listed (the folder's time is
  // set back so that the new entry certainly moves it).
  fs::last_write_time(dir, fs::last_write_time(dir) - std::chrono::hours(1));
  EXPECT_EQ(file_size("D:\\qovPROJ\\other.txt"), -1);
  std::ofstream(dir / "OTHER.TXT") << "abc";
  EXPECT_EQ(file_size("D:\\qovPROJ\\other.txt"), 3);
}

TEST(Drives, RemovedFileIsNotFound) {
  TempRoot root;
  ASSERT_TRUE(make_folder("D:\\qovPROJ"));
  const fs::path dir = root.path() / "D" / "qovPROJ";
  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\KL2.OUT", "x"));
  EXPECT_EQ(file_size("D:\\qovPROJ\\kl2.out"), 1);
  fs::remove(dir / "KL2.OUT");
  EXPECT_EQ(file_size("D:\\qovPROJ\\kl2.out"), -1);
  EXPECT_EQ(file_size("D:\\qovPROJ\\KL2.OUT"), -1);
  EXPECT_EQ(map_path("D:\\qovPROJ\\kl2.out"), dir / "kl2.out");
  // Made again in another case: that spelling is found.
  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\Kl2.Out", "yy"));
  EXPECT_EQ(file_size("D:\\qovPROJ\\KL2.OUT"), 2);
  EXPECT_EQ(map_path("D:\\qovPROJ\\kl2.out"), dir / "Kl2.Out");
}

TEST(Drives, RemovedFolderIsResolvedAgain) {
  TempRoot root;
  ASSERT_TRUE(make_folder("d:\\qovproj"));
  EXPECT_EQ(map_path("D:\\qovPROJ\\a.txt"), root.path() / "D" / "qovproj" / "a.txt");
  fs::remove_all(root.path() / "D" / "qovproj");
  EXPECT_EQ(map_path("D:\\qovPROJ\\a.txt"), root.path() / "D" / "qovPROJ" / "a.txt");
  fs::create_directories(root.path() / "D" / "QovProj");
  EXPECT_EQ(map_path("D:\\qovPROJ\\a.txt"), root.path() / "D" / "QovProj" / "a.txt");
  // Another drive root is another folder.
  TempRoot other;
  EXPECT_EQ(map_path("D:\\qovPROJ\\a.txt"), other.path() / "D" / "qovPROJ" / "a.txt");
}

// A read that fails is no end of file: the caller is told, and the text it
// holds is not replaced by what came before the failure.
TEST(Drives, AReadErrorIsNoEndOfFile) {
  TempRoot root;
  ASSERT_TRUE(make_folder("D:\\qovPROJ\\qov103IN.TXT"));  // opens, but reads fail (EISDIR)
  // A file that opens and then fails to read, as a failing device does: the
  // process's memory at address 0, which is never mapped (EIO).
  fs::create_symlink("/proc/self/mem", map_path("D:\\qovPROJ\\qov104IN.TXT"));
  for (const char* name : {"D:\\qovPROJ\\qov103IN.TXT", "D:\\qovPROJ\\qov104IN.TXT"}) {
    std::string text = "held";
    EXPECT_FALSE(read_text_file(name, text)) << name;
    EXPECT_EQ(text, "held") << name;
  }
  ValueReader r;
  EXPECT_FALSE(r.open("D:\\qovPROJ\\qov104IN.TXT"));
}

// A file is read whole: one larger than a read at a time, and one whose size
// the system gives as 0 (a file of /proc) though it holds more than the first
// read takes.
TEST(Drives, ReadsFilesWholeWhateverTheirSizeSays) {
  TempRoot root;
  ASSERT_TRUE(make_folder("D:\\qovPROJ"));
  std::string big;
  for (int i = 0; big.size() < 40000; ++i) big += "第" + std::to_string(i) + "行 line\r\n";
  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\BIG.OUT", big));
  std::string text;
  ASSERT_TRUE(read_text_file("D:\\qovPROJ\\BIG.OUT", text));
  EXPECT_EQ(text, big);

  const std::string cpuinfo = raw("/proc/cpuinfo");
  ASSERT_GT(cpuinfo.size(), 0u);
  fs::create_symlink("/proc/cpuinfo", map_path("D:\\qovPROJ\\CPU.TXT"));
  ASSERT_TRUE(read_text_file("D:\\qovPROJ\\CPU.TXT", text));
  EXPECT_EQ(text, gbk_to_utf8(cpuinfo));
}

TEST(Streams, ClosedStreamDiscardsAndFileIsGbk) {
  TempRoot root;
  make_folder("D:\\qovPROJ");
  Stream& s = unit(8);
  s.write("lost");
  ASSERT_TRUE(s.open("D:\\qovPROJ\\梁.OUT"));
  s.write("剪力 V=  12.50");
  s.write("");
  s.close();
  s.write("also lost");
  EXPECT_EQ(raw(map_path("D:\\qovPROJ\\梁.OUT")), utf8_to_gbk("剪力 V=  12.50") + "\n\n");
  // Opening replaces.
  ASSERT_TRUE(s.open("D:\\qovPROJ\\梁.OUT"));
  s.close();
  EXPECT_EQ(raw(map_path("D:\\qovPROJ\\梁.OUT")), "");
  // A folder that does not exist cannot be opened: reported, stream closed.
  EXPECT_FALSE(s.open("E:\\qovPROJ\\x.OUT"));
  EXPECT_FALSE(s.is_open());
}

// The files of the working folder other than the given ones.
static std::vector<std::string> others(const fs::path& folder, std::initializer_list<const char*> known) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (std::find(known.begin(), known.end(), n) == known.end()) r.push_back(n);
  }
  return r;
}

// A disk that fills while a file is written: the file keeps its old text, the
// stream says it failed, and nothing else is left in the folder.
TEST(Streams, AFullDiskKeepsTheOldFile) {
  TempRoot root;
  make_folder("D:\\qovPROJ");
  const fs::path folder = map_path("D:\\qovPROJ");
  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\RES.OUT", "旧结果\n"));
  const std::string old = raw(folder / "RES.OUT");
  Stream s;
  for (rlim_t room : {rlim_t(0), rlim_t(10), rlim_t(5000)}) {
    ASSERT_TRUE(s.open("D:\\qovPROJ\\res.out")) << room;
    {
      FileSizeLimit disk(room);
      for (int i = 0; i < 1000; ++i) s.write("剪力 V=  12.50 第" + std::to_string(i) + "行");
      s.close();
    }
    EXPECT_TRUE(s.failed()) << room;
    EXPECT_EQ(raw(folder / "RES.OUT"), old) << room;
    EXPECT_EQ(others(folder, {"RES.OUT"}), std::vector<std::string>{}) << room;
  }
  // With room, the file is replaced under its own name.
  ASSERT_TRUE(s.open("D:\\qovPROJ\\res.out"));
  EXPECT_FALSE(s.failed());
  s.write("新结果");
  s.close();
  EXPECT_FALSE(s.failed());
  EXPECT_EQ(raw(folder / "RES.OUT"), utf8_to_gbk("新结果") + "\n");
  EXPECT_EQ(others(folder, {"RES.OUT"}), std::vector<std::string>{});
}

// The files of one group are replaced together: a short file written whole
// beside a long one that fills the disk stays a temporary file and goes with
// the long one; a group left without commit replaces nothing; a group whose
// files are all whole replaces them all.
TEST(Streams, AGroupReplacesItsFilesTogetherOrKeepsThemAll) {
  TempRoot root;
  make_folder("D:\\qovPROJ");
  const fs::path folder = map_path("D:\\qovPROJ");
  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\IN.TXT", "old input\n"));
  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\RES.OUT", "old result\n"));
  auto press = [](FileGroup& g, Stream& result, int lines) {
    {
      Stream input;  // written and closed first, as a dialog routine does
      EXPECT_TRUE(input.open("D:\\qovPROJ\\IN.TXT"));
      input.write("new input");
      input.close();
      EXPECT_FALSE(input.failed());
    }
    EXPECT_TRUE(result.open("D:\\qovPROJ\\RES.OUT"));
    for (int i = 0; i < lines; ++i) result.write("result line " + std::to_string(i));
    EXPECT_FALSE(g.failed());  // a stream still open has failed nothing yet
  };
  Stream result;
  {
    FileGroup g;
    press(g, result, 1000);
    FileSizeLimit disk(4000);  // the input fits, the result does not
    EXPECT_FALSE(g.commit());
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(g.failed());
    EXPECT_EQ(g.failure(), "D:\\qovPROJ\\RES.OUT");
  }
  EXPECT_EQ(raw(folder / "IN.TXT"), "old input\n");
  EXPECT_EQ(raw(folder / "RES.OUT"), "old result\n");
  EXPECT_EQ(others(folder, {"IN.TXT", "RES.OUT"}), std::vector<std::string>{});
  {
    FileGroup g;  // ends without commit: the calculation stopped early
    press(g, result, 2);
  }
  EXPECT_EQ(raw(folder / "IN.TXT"), "old input\n");
  EXPECT_EQ(raw(folder / "RES.OUT"), "old result\n");
  EXPECT_EQ(others(folder, {"IN.TXT", "RES.OUT"}), std::vector<std::string>{});
  {
    FileGroup g;
    press(g, result, 2);
    // Until the commit, the old files are in place.
    EXPECT_EQ(raw(folder / "IN.TXT"), "old input\n");
    EXPECT_TRUE(g.commit());
    EXPECT_FALSE(g.failed());
  }
  EXPECT_EQ(raw(folder / "IN.TXT"), "new input\n");
  EXPECT_EQ(raw(folder / "RES.OUT"), "result line 0\nresult line 1\n");
  EXPECT_EQ(others(folder, {"IN.TXT", "RES.OUT"}), std::vector<std::string>{});

  // A file of the group that cannot be opened fails the group.
  fs::permissions(folder / "IN.TXT", fs::perms::owner_read);
  {
    FileGroup g;
    Stream input;
    EXPECT_FALSE(input.open("D:\\qovPROJ\\IN.TXT"));
    EXPECT_TRUE(result.open("D:\\qovPROJ\\RES.OUT"));
    result.write("newer result");
    EXPECT_FALSE(g.commit());
    EXPECT_EQ(g.failure(), "D:\\qovPROJ\\IN.TXT");
  }
  EXPECT_EQ(raw(folder / "RES.OUT"), "result line 0\nresult line 1\n");
  EXPECT_EQ(others(folder, {"IN.TXT", "RES.OUT"}), std::vector<std::string>{});
}

// A file the program may not write is not opened, and stays as it was.
TEST(Streams, ReadOnlyFileOrFolderAtTheNameCannotBeOpened) {
  TempRoot root;
  make_folder("D:\\qovPROJ\\qov103IN.TXT");
  Stream s;
  EXPECT_FALSE(s.open("D:\\qovPROJ\\qov103IN.TXT"));
  EXPECT_FALSE(s.is_open());
  EXPECT_TRUE(fs::is_directory(map_path("D:\\qovPROJ\\qov103IN.TXT")));

  ASSERT_TRUE(write_text_file("D:\\qovPROJ\\qov104IN.TXT", "old\n"));
  const fs::path ro = map_path("D:\\qovPROJ\\qov104IN.TXT");
  fs::permissions(ro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(s.open("D:\\qovPROJ\\qov104IN.TXT"));
  EXPECT_TRUE(s.failed());
  s.write("new");
  s.close();
  EXPECT_EQ(raw(ro), "old\n");
  EXPECT_EQ(others(map_path("D:\\qovPROJ"), {"qov103IN.TXT", "qov104IN.TXT"}), std::vector<std::string>{});

  // A writable file keeps its permissions when it is replaced.
  fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(s.open("D:\\qovPROJ\\qov104IN.TXT"));
  s.write("new");
  s.close();
  EXPECT_FALSE(s.failed());
  EXPECT_EQ(raw(ro), "new\n");
  EXPECT_EQ(fs::status(ro).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Records, GoodShortAndMalformed) {
  {
    ValueReader r("   200,   400,  12.500\n 这是QOV屏幕交互输入形成的输入数据文件\n");
    int a = 0, b = 0;
    float v = 0;
    EXPECT_TRUE(r.get(a) && r.get(b) && r.get(v));
    EXPECT_EQ(a, 200);
    EXPECT_EQ(b, 400);
    EXPECT_FLOAT_EQ(v, 12.5f);
    EXPECT_TRUE(r.ok());
  }
  {
    // A value record over two lines.
    ValueReader r("  1,  2,\n  3.0E+01,\n");
    int a = 0, b = 0;
    float c = 0;
    EXPECT_TRUE(r.get(a) && r.get(b) && r.get(c));
    EXPECT_FLOAT_EQ(c, 30.0f);
  }
  {
    // Short: the record ends before the values asked for.
    ValueReader r("  1,  2,");
    int a = 0, b = 0, c = 77;
    EXPECT_TRUE(r.get(a) && r.get(b));
    EXPECT_FALSE(r.get(c));
    EXPECT_EQ(c, 77);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("value 3"), std::string::npos);
  }
  {
    // Malformed: a text where an integer belongs, and a real for an integer.
    ValueReader r("  1,  x2,  3");
    int a = 0, b = 0;
    EXPECT_TRUE(r.get(a));
    EXPECT_FALSE(r.get(b));
    EXPECT_FALSE(r.get(a));  // stays failed
    ValueReader r2(" 2.5,");
    EXPECT_FALSE(r2.get(a));
  }
  {
    // Short record running into the header line is malformed, not guessed.
    ValueReader r("  1,\n 这是QOV-BMV屏幕交互输入形成的输入数据文件\n");
    int a = 0, b = 0;
    EXPECT_TRUE(r.get(a));
    EXPECT_FALSE(r.get(b));
  }
}

TEST(Records, ReadsGbkFile) {
  TempRoot root;
  make_folder("D:\\qovPROJ");
  write_text_file("D:\\qovPROJ\\qov305IN.TXT", "  25,'梁A',\n");
  ValueReader r;
  ASSERT_TRUE(r.open("d:\\qovproj\\QOV305IN.txt"));
  int a;
  std::string n;
  EXPECT_TRUE(r.get(a) && r.get(n));
  EXPECT_EQ(n, "梁A");
  ValueReader missing;
  EXPECT_FALSE(missing.open("D:\\qovPROJ\\none.TXT"));
}
