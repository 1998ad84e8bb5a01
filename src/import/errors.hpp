#pragma once

#include <string>

// The ways a load can fail, as values. The texts are what the error display shows; they
// are the words users of the earlier Windows editor know, so they stay exactly as they are.
namespace bmp {

enum class Failure {
  kTruncated,  // the file ends inside the headers, the masks or the colour table
  kInvalid,    // the file is not a bitmap the decoder can turn into a picture
};

inline constexpr char kStreamReadError[] = "Stream read error";
inline constexpr char kBitmapNotValid[] = "Bitmap image is not valid";

inline std::string failureText(Failure failure) {
  switch (failure) {
    case Failure::kTruncated:
      return kStreamReadError;
    case Failure::kInvalid:
      return kBitmapNotValid;
  }
  return kBitmapNotValid;
}

// "Cannot open file %s", with the name exactly as the caller gave it.
inline std::string cannotOpenFileText(const std::string& path) {
  return "Cannot open file " + path;
}

}  // namespace bmp
