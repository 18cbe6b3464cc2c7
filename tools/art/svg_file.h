#pragma once

#include <map>
#include <pugixml.hpp>
#include <vector>

#include "art/picture.h"
#include "common/files.h"

namespace bw::bake {

// The words of an attribute, which blanks or commas divide.
std::vector<std::string> Words(pugi::xml_attribute attribute);
// Exactly `count` numbers from an attribute.
std::vector<double> Numbers(pugi::xml_node element, const char* attribute, std::size_t count);
// The elements directly below one, less its definitions and styles.
std::vector<pugi::xml_node> DrawnChildren(pugi::xml_node element);

// A parsed source, whose elements can be looked up by id.
class SvgFile {
 public:
  explicit SvgFile(const Path& file);

  const Path& path() const { return path_; }
  pugi::xml_node root() const { return document_.document_element(); }
  // Empty if there is none.
  pugi::xml_node Find(const std::string& id) const;

 private:
  Path path_;
  pugi::xml_document document_;
  std::map<std::string, pugi::xml_node> ids_;
};

// The palettes and definitions that every drawing may use.
class SharedArt {
 public:
  static constexpr const char* kDefaultPalette = "lit";

  explicit SharedArt(const Path& folder);

  // The picture that `svg`, an svg element of `file` or a changed copy of one, shows in a palette.
  Picture Compose(const SvgFile& file, pugi::xml_node svg, const std::string& palette, std::string name) const;

 private:
  pugi::xml_node Find(const SvgFile& file, pugi::xml_node svg, const std::string& id) const;
  void AddDefinitions(const SvgFile& file, pugi::xml_node svg, pugi::xml_node composed) const;

  std::vector<SvgFile> definitions_;
  std::map<std::string, std::string> palettes_;
};

}  // namespace bw::bake
