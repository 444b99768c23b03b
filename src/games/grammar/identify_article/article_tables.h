#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace brinko::identify_article {

enum class Articles { UN, UNA, UNOS, UNAS, EL, LA, LOS, LAS };

/// In capitals, as in "UNAS".
std::string NameOf(Articles article);

struct WordArticle {
  int level = 0;
  Articles article = Articles::UN;
  std::string wordId;
};

/// Where the article is missing.
enum class Form { BeforeWord, BeforePhrase, InPhrase };

struct ArticleLevel {
  int timesToWin = 0;
  std::vector<Articles> tiles;
};

struct Variant {
  std::string slug;
  Form form = Form::BeforeWord;
  /// Empty where the instruction names the level's articles.
  std::string instruction;
  /// Its cards are "UAC_", this, and an article.
  std::string cardCode;
  std::vector<ArticleLevel> levels;
  std::vector<WordArticle> words;

  /// The board's text, with a gap for the article or with the article in it.
  Text HiddenPhrase(const WordArticle& word) const;
  Text CompletedPhrase(const WordArticle& word) const;
  std::string CardOf(Articles article) const { return "UAC_" + cardCode + NameOf(article); }
};

std::span<const Variant> Variants();

}  // namespace brinko::identify_article
