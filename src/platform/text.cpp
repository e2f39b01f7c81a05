#include "platform/text.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qov {

namespace {

// One conversion descriptor per direction, opened on first use and kept for
// the life of the program; every use starts from the initial shift state, so
// a conversion that stopped on a bad sequence leaves nothing for the next.
//
// Both encodings are stateless and ASCII reads the same in each, so a text
// converts character by character: ASCII is copied, and every other character
// is converted once by iconv and remembered by its code.
class Converter {
 public:
  Converter(const char* to, const char* from, bool from_utf8)
      : cd_(iconv_open(to, from)), from_utf8_(from_utf8) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in` onto the end of `out`, replacing every character that
  // cannot be converted (or an invalid input sequence) by '?'.
  void append(std::string_view in, std::string& out) {
    if (!ok()) {
      out.append(in);
      return;
    }
    if (from_utf8_) run<true>(in, out);
    else run<false>(in, out);
  }

  std::string operator()(std::string_view in) {
    std::string out;
    append(in, out);
    return out;
  }

 private:
  // append() from UTF-8 (to GBK) or from GBK (to UTF-8).
  //
  // The output is written into room made beforehand: what is left of the
  // input needs at most kGrow bytes of output a byte (no character grows in
  // GBK; in UTF-8 none takes more than three bytes for each byte it had in
  // GBK), and kSlack bytes more let a run of ASCII be copied sixteen or
  // eight bytes at a time and a remembered character four, whatever of them
  // is its own. The memo is read through copies of its table's place and
  // size (the output's bytes could be any object to the compiler), taken
  // again whenever a character not remembered may have changed it.
  template <bool kFromUtf8>
  void run(std::string_view in, std::string& out) {
    constexpr std::size_t kGrow = kFromUtf8 ? 1 : 3;
    const std::size_t start = out.size();
    out.resize(start + kGrow * in.size() + kSlack);
    char* o = out.data() + start;
    const char* p = in.data();
    const char* const end = p + in.size();
    const MemoEntry* memo = memo_.data();
    std::size_t mask = mask_;
    int shift = shift_;
    while (p < end) {
      // A run of ASCII, copied as it is read.
#if defined(__SSE2__)
      while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (high != 0) {
          const auto k = static_cast<unsigned>(__builtin_ctz(high));
          p += k;
          o += k;
          goto other;
        }
        p += 16;
        o += 16;
      }
#endif
      if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
          std::uint64_t w;
          std::memcpy(&w, p, sizeof w);
          std::memcpy(o, &w, sizeof w);
          if (const std::uint64_t high = w & 0x8080808080808080ull) {
            const auto k = static_cast<unsigned>(__builtin_ctzll(high)) / 8;
            p += k;
            o += k;
            goto other;
          }
          p += 8;
          o += 8;
        }
      }
      while (p < end && static_cast<unsigned char>(*p) < 0x80) *o++ = *p++;
      if (p == end) break;
    other:
      // Characters other than ASCII while they last: those the memo holds
      // read a word at a time (a three-byte character of UTF-8, the Chinese
      // characters, or a pair of GBK bytes), any other one as code() reads it.
      for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
          for (;;) {
            std::uint32_t tag = 0;
            std::size_t n = 0;
            if constexpr (kFromUtf8) {
              if (end - p < 4) break;
              std::uint32_t x;
              std::memcpy(&x, p, sizeof x);
              if ((x & 0xC0C0F0u) != 0x8080E0u) break;
              tag = ((x & 0x3F3F0Fu) | kThreeBytes) + 1;
              n = 3;
            } else {
              if (end - p < 2 || static_cast<unsigned char>(*p) < 0x81) break;
              std::uint16_t x;
              std::memcpy(&x, p, sizeof x);
              tag = std::uint32_t{x} + 1;
              n = 2;
            }
            std::size_t i = (tag * kHash) >> shift;
            while (memo[i].tag != tag && memo[i].tag != 0) i = (i + 1) & mask;
            const std::uint32_t m = memo[i].value;  // (an empty entry's is 0)
            if (m == 0) break;
            std::memcpy(o, &m, sizeof m);  // (its length in the fourth byte, written over next)
            o += m >> 24;
            p += n;
          }
          if (p == end || static_cast<unsigned char>(*p) < 0x80) break;
        }
        std::size_t n = 1;
        const int key = code(p, static_cast<std::size_t>(end - p), n);
        std::uint32_t m = 0;
        if (key >= 0) {
          m = memo_slot(key);
          if (m == 0) m = first_met(in, static_cast<std::size_t>(p - in.data()), n, key);
          // (the memo perhaps made anew)
          memo = memo_.data();
          mask = mask_;
          shift = shift_;
        }
        if (m != 0) {
          put(o, m);
        } else {
          std::string r;
          convert(std::string_view(p, n), r);
          const std::size_t at = static_cast<std::size_t>(o - out.data());
          const std::size_t need = at + r.size() + kGrow * static_cast<std::size_t>(end - p - n) + kSlack;
          if (out.size() < need) out.resize(need);
          o = out.data() + at;
          std::memcpy(o, r.data(), r.size());
          o += r.size();
        }
        p += n;
        if (p == end || static_cast<unsigned char>(*p) < 0x80) break;
      }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
  }

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The character at s (not ASCII, `left` bytes before the end): its length
  // in bytes `n` and its memo key, or -1 for one that is not remembered. In
  // UTF-8 a well-formed two-byte character is remembered by its code point,
  // a three-byte one by the bits of its bytes that make its code point
  // (kThreeBytes, above any two-byte one, with the first byte's low four,
  // the second's low six shifted by 8, the third's by 16: its bytes read as a
  // word, masked); in GBK a lead byte takes the next byte with it whatever
  // that is, as iconv reads it, and the pair is remembered by its two bytes
  // (the second shifted by 8).
  int code(const char* s, std::size_t left, std::size_t& n) const {
    const auto at = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(s[k])); };
    const int b0 = at(0);
    if (!from_utf8_) {
      n = b0 >= 0x81 && left >= 2 ? 2 : 1;
      return n == 2 ? b0 | at(1) << 8 : -1;
    }
    // Three bytes first: the Chinese characters.
    if (b0 >= 0xE0 && b0 < 0xF0 && left >= 3) {
      const int b1 = at(1), b2 = at(2);
      if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
        n = 3;
        const int cp = (b0 & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;  // overlong, surrogate
        return static_cast<int>(kThreeBytes) | (b0 & 0x0F) | (b1 & 0x3F) << 8 | (b2 & 0x3F) << 16;
      }
    } else if (b0 >= 0xC2 && b0 < 0xE0 && left >= 2 && (at(1) & 0xC0) == 0x80) {
      n = 2;
      return (b0 & 0x1F) << 6 | (at(1) & 0x3F);
    }
    n = static_cast<std::size_t>(utf8_len(std::string_view(s, left), 0));  // overlong, outside the plane, or bad
    return -1;
  }
  int code(std::string_view s, std::size_t i, std::size_t& n) const { return code(s.data() + i, s.size() - i, n); }

  // A remembered character's bytes written at o, o past them (four bytes
  // stored: the room has them).
  static void put(char*& o, std::uint32_t m) {
    if constexpr (std::endian::native == std::endian::little) {
      const std::uint32_t bytes = m & 0xFFFFFFu;
      std::memcpy(o, &bytes, sizeof bytes);
    } else {
      for (std::uint32_t k = 0; k < m >> 24; ++k) o[k] = static_cast<char>(m >> 8 * k);
    }
    o += m >> 24;
  }

  // The character at in[j] (`n` bytes, memo `key`) met for the first time:
  // it and every other new character of the rest of the text are learnt.
  [[gnu::noinline]] std::uint32_t first_met(std::string_view in, std::size_t j, std::size_t n, int key) {
    learn(in.substr(j));
    std::uint32_t& slot = memo_slot(key);
    if (slot == 0) slot = remember(in.substr(j, n));
    return slot;
  }

  // Every character of `in` that the memo does not hold yet, converted by
  // iconv in one call rather than one call each: a text that meets one new
  // character meets most of its others for the first time too. Each
  // character's part of the output is read off its first byte (a GBK lead
  // byte is 0x81 to 0xFE and takes a second; a UTF-8 lead byte tells its
  // length); should the parts not come out one for each character, each is
  // converted on its own instead.
  void learn(std::string_view in) {
    std::string& batch = batch_;
    std::vector<int>& keys = keys_;
    batch.clear();
    keys.clear();
    for (std::size_t i = 0; i < in.size();) {
      if (static_cast<unsigned char>(in[i]) < 0x80) {
        ++i;
        continue;
      }
      std::size_t n = 1;
      const int key = code(in, i, n);
      if (key >= 0) {
        std::uint32_t& slot = memo_slot(key);
        if (slot == 0) {
          slot = kPending;
          keys.push_back(key);
          batch.append(in.substr(i, n));
        }
      }
      i += n;
    }
    if (keys.empty()) return;

    std::string& made = made_;
    if (made.size() < 3 * batch.size()) made.resize(3 * batch.size());
    std::vector<std::uint32_t>& values = values_;
    values.clear();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = batch.data();
    size_t left = batch.size();
    char* dst = made.data();
    size_t room = made.size();
    const char* read = made.data();  // the output not yet split into characters
    const auto split = [&] {  // the output is in the other encoding
      while (read < dst) {
        const std::size_t n = char_length(read, static_cast<std::size_t>(dst - read), !from_utf8_);
        values.push_back(pack(std::string_view(read, n)));
        read += n;
      }
    };
    while (left > 0) {
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      split();
      if (r != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) break;  // cannot be: no character grows threefold
      // A character iconv cannot take: '?', as convert() gives it.
      const std::size_t skip = char_length(src, left, from_utf8_);
      src += skip;
      left -= skip;
      values.push_back(1u << 24 | '?');
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    const bool whole = left == 0 && values.size() == keys.size();
    for (std::size_t k = 0; k < keys.size(); ++k) {
      std::uint32_t& slot = memo_slot(keys[k]);
      slot = 0;
      if (whole) slot = values[k];
    }
    if (whole) return;
    std::size_t at = 0;
    for (int key : keys) {
      const std::size_t n = char_length(batch.data() + at, batch.size() - at, from_utf8_);
      memo_slot(key) = remember(std::string_view(batch).substr(at, n));
      at += n;
    }
  }

  // What iconv makes of one character, packed as pack() packs it; 0 when
  // it does not fit (then it is converted every time).
  std::uint32_t remember(std::string_view c) {
    std::string r;
    convert(c, r);
    return pack(r);
  }

  // One character's converted bytes packed as length << 24 | bytes, the
  // first in the lowest byte; 0 for none or more than three.
  static std::uint32_t pack(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > 3) return 0;
    std::uint32_t m = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k)
      m |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])) << 8 * k;
    return static_cast<std::uint32_t>(bytes.size()) << 24 | m;
  }

  // The bytes of the character at `p`, `left` bytes before the end, in UTF-8
  // or in GBK: a UTF-8 character as far as it is well formed, a GBK lead byte
  // with the byte after it, whatever that is (as iconv reads it). It gives
  // the input character that iconv cannot take (one '?' stands for it), and
  // splits iconv's output into characters.
  static std::size_t char_length(const char* p, std::size_t left, bool utf8) {
    std::size_t n = 1;
    if (utf8) n = static_cast<std::size_t>(utf8_len(std::string_view(p, left), 0));
    else if (static_cast<unsigned char>(*p) >= 0x81 && left >= 2) n = 2;
    return n > left ? left : n;
  }

  // Converts with iconv onto the end of `out`, a character that cannot be
  // converted (or an invalid input sequence) giving '?'.
  void convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[64];
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<std::size_t>(dst - buf));
      if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
      // Skip one input character and write '?'.
      const std::size_t skip = char_length(src, left, from_utf8_);
      src += skip;
      left -= skip;
      out.push_back('?');
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
  }

  // The memo's slot of a key (see code), in a table open-addressed by the
  // key: a run meets a few hundred characters, so the table stays a few
  // pages however far apart their keys lie.
  [[gnu::always_inline]] std::uint32_t& memo_slot(int key) {
    const auto tag = static_cast<std::uint32_t>(key) + 1;
    for (std::size_t i = slot_of(tag);; i = (i + 1) & mask_) {
      MemoEntry& e = memo_[i];
      if (e.tag == tag) return e.value;
      if (e.tag == 0) return remember_slot(tag, i);
    }
  }

  static constexpr std::uint32_t kHash = 0x9E3779B1u;
  std::size_t slot_of(std::uint32_t tag) const { return (tag * kHash) >> shift_; }

  // A new code's entry, made at the empty entry `i` its search ended on, or
  // in a table of twice the size when this one would be more than half full.
  [[gnu::noinline]] std::uint32_t& remember_slot(std::uint32_t tag, std::size_t i) {
    if (2 * (memo_used_ + 1) > memo_.size()) {
      std::vector<MemoEntry> old(2 * memo_.size());
      old.swap(memo_);
      mask_ = memo_.size() - 1;
      --shift_;
      for (const MemoEntry& e : old) {
        if (e.tag == 0) continue;
        std::size_t k = slot_of(e.tag);
        while (memo_[k].tag != 0) k = (k + 1) & mask_;
        memo_[k] = e;
      }
      i = slot_of(tag);
      while (memo_[i].tag != 0) i = (i + 1) & mask_;
    }
    ++memo_used_;
    memo_[i].tag = tag;
    return memo_[i].value;
  }

  // The room past the output a conversion may write into (see run), and the
  // mark of a three-byte character's memo key (see code).
  static constexpr std::uint32_t kThreeBytes = 1u << 23;
  static constexpr std::size_t kSlack = 16;

  // A slot's value while learn() converts its character.
  static constexpr std::uint32_t kPending = 0xFFFFFFFFu;

  struct MemoEntry {
    std::uint32_t tag = 0;    // the code + 1; 0: an empty entry
    std::uint32_t value = 0;  // what iconv made of it; 0: not yet known
  };

  iconv_t cd_;
  bool from_utf8_;
  std::vector<MemoEntry> memo_ = std::vector<MemoEntry>(512);  // at most half full
  std::size_t mask_ = 511;    // the table's size is a power of two: 2^(32 - shift_)
  int shift_ = 32 - 9;       // a code's first entry: the top bits of its hash
  std::size_t memo_used_ = 0;
  // learn()'s work space, kept between calls.
  std::string batch_;
  std::string made_;
  std::vector<int> keys_;
  std::vector<std::uint32_t> values_;
};

}  // namespace

int utf8_len_multi(std::string_view s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = 1;
  if (c >= 0xF0) n = 4;
  else if (c >= 0xE0) n = 3;
  else if (c >= 0xC0) n = 2;
  if (i + n > s.size()) return 1;
  for (int k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

void utf8_to_gbk_append(std::string_view utf8, std::string& gbk) {
  static Converter to_gbk("GBK", "UTF-8", true);
  to_gbk.append(utf8, gbk);
}

std::string utf8_to_gbk(std::string_view utf8) {
  std::string gbk;
  utf8_to_gbk_append(utf8, gbk);
  return gbk;
}

std::string gbk_to_utf8(std::string_view gbk) {
  static Converter to_utf8("UTF-8", "GBK", false);
  return to_utf8(gbk);
}

namespace {

// Columns of the character of `n` bytes at s[i]: the bytes it takes in GBK.
// Chinese characters and full-width forms are two; a character GBK lacks is
// written as one '?' and the euro sign as the one byte 0x80.
int columns(std::string_view s, std::size_t i, int n) {
  if (n == 1) return 1;
  if (n == 3) {  // three bytes never encode a character below U+0800 twice
    const unsigned cp = (static_cast<unsigned char>(s[i]) & 0x0Fu) << 12 |
                        (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6 |
                        (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
    if ((cp >= 0x4E00 && cp <= 0x9FA5) || (cp >= 0xFF01 && cp <= 0xFF5E) || (cp >= 0x3000 && cp <= 0x3002))
      return 2;
  }
  // Other characters (symbols, Greek letters, characters outside GBK) are
  // converted once and remembered: one of two bytes (a lead byte C0 to DF
  // and one that goes on, eleven bits that tell the sequence) in a table.
  if (n == 2) {
    thread_local unsigned char two[0x800];  // columns; 0: not met yet
    const auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]);
    unsigned char& c = two[(b0 & 0x1Fu) << 6 | (b1 & 0x3Fu)];
    if (c == 0) c = static_cast<unsigned char>(utf8_to_gbk(s.substr(i, 2)).size());
    return c;
  }
  std::uint32_t bytes = 0;  // the sequence itself: an overlong form is not its character
  for (int k = 0; k < n; ++k) bytes = bytes << 8 | static_cast<unsigned char>(s[i + k]);
  thread_local std::unordered_map<std::uint32_t, int> known;
  if (known.size() > 4096) known.clear();
  auto [it, added] = known.try_emplace(bytes, 0);
  if (added) it->second = static_cast<int>(utf8_to_gbk(s.substr(i, n)).size());
  return it->second;
}

}  // namespace

int gb_width(std::string_view s) {
  int w = 0;
  for (std::size_t i = 0; i < s.size();) {
    const int n = utf8_len(s, i);
    w += columns(s, i, n);
    i += n;
  }
  return w;
}

namespace {

// Bytes of the longest prefix of at most `width` columns; `taken` gets its
// columns.
std::size_t cut_at(std::string_view s, int width, int& taken) {
  int w = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    // (ASCII, one column a byte: as many at once as the eight bytes from i
    // hold before another character, and as fit)
    if (i + 8 <= s.size() && w < width) {
      std::uint64_t x;
      std::memcpy(&x, s.data() + i, sizeof x);
      const std::uint64_t high = x & 0x8080808080808080ull;
      int k = 8;
      if constexpr (std::endian::native == std::endian::little) {
        if (high != 0) k = __builtin_ctzll(high) / 8;
      } else {
        if (high != 0) k = 0;
      }
      if (k > width - w) k = width - w;
      i += static_cast<std::size_t>(k);
      w += k;
      if (k == 8) continue;
      if (i >= s.size()) break;
    }
    const auto u = static_cast<unsigned char>(s[i]);
    if (u < 0x80) {  // ASCII: one column
      if (w + 1 > width) break;
      ++w;
      ++i;
      continue;
    }
    // Other characters, one after another while they last.
    bool full = false;
    do {
      // (a Chinese character or a full-width form, as columns() finds it)
      const auto b0 = static_cast<unsigned char>(s[i]);
      if (b0 >= 0xE0 && b0 < 0xF0 && i + 3 <= s.size()) {
        const auto b1 = static_cast<unsigned char>(s[i + 1]), b2 = static_cast<unsigned char>(s[i + 2]);
        const unsigned cp = (b0 & 0x0Fu) << 12 | (b1 & 0x3Fu) << 6 | (b2 & 0x3Fu);
        if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80 &&
            ((cp >= 0x4E00 && cp <= 0x9FA5) || (cp >= 0xFF01 && cp <= 0xFF5E) || (cp >= 0x3000 && cp <= 0x3002))) {
          if (w + 2 > width) {
            full = true;
            break;
          }
          w += 2;
          i += 3;
          continue;
        }
      }
      const int n = utf8_len_multi(s, i);
      const int cw = columns(s, i, n);
      if (w + cw > width) {
        full = true;
        break;
      }
      w += cw;
      i += static_cast<std::size_t>(n);
    } while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x80);
    if (full) break;
  }
  taken = w;
  return i;
}

}  // namespace

std::string gb_cut(std::string_view s, int width) {
  int w = 0;
  return std::string(s.substr(0, cut_at(s, width, w)));
}

std::string gb_pad(std::string_view s, int width) {
  int w = 0;
  const std::size_t n = cut_at(s, width, w);
  std::string r;
  r.reserve(n + static_cast<std::size_t>(width > w ? width - w : 0));
  r.append(s.substr(0, n));
  if (w < width) r.append(static_cast<std::size_t>(width - w), ' ');
  return r;
}

std::size_t gb_pad_append(std::string& out, std::string_view s, int width) {
  int w = 0;
  const std::size_t n = cut_at(s, width, w);
  out.append(s.substr(0, n));
  if (w < width) out.append(static_cast<std::size_t>(width - w), ' ');
  return n;
}

std::string gb_right(std::string_view s, int width) {
  int w = 0;
  const std::size_t n = cut_at(s, width, w);
  std::string r;
  r.reserve(n + static_cast<std::size_t>(width > w ? width - w : 0));
  if (w < width) r.append(static_cast<std::size_t>(width - w), ' ');
  r.append(s.substr(0, n));
  return r;
}

std::string rtrim(std::string_view s) {
  std::size_t e = s.size();
  // Blank-padded texts end in long runs of blanks: sixteen or eight at a
  // time first.
#if defined(__SSE2__)
  const __m128i blanks = _mm_set1_epi8(' ');
  for (; e >= 16; e -= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + e - 16));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, blanks)) != 0xFFFF) break;
  }
#endif
  while (e >= 8 && std::memcmp(s.data() + e - 8, "        ", 8) == 0) e -= 8;
  while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\0')) --e;
  return std::string(s.substr(0, e));
}

std::string trim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return rtrim(s.substr(b));
}

}  // namespace qov
