/*
 * Fetches a JPEG over HTTP and puts it on a renderer's material as its texture. SetInfo has to run
 * before Begin, because the download reads both fields that it fills.
 */
#pragma once

#include <string>

#include "core/hosts.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace brinko {

/// Downloads a workbook's cover onto a renderer, which after a failure stays as it was.
class LoadCoverInMaterial final : public Component {
 public:
  std::string urlImagen;
  Ref<Renderer> quadRenderer;

  void SetInfo(const std::string& nameImg, Ref<Renderer> rr) {
    urlImagen = Hosts::URL_COVERS_TQ_IMGS() + nameImg + ".jpg";
    quadRenderer = rr;
  }
  void Begin() { Run(DescargarYAplicarImagen()); }

 private:
  Task DescargarYAplicarImagen() {
    const HttpResponse response = co_await Http::Send({.url = urlImagen});
    // A failed response skips the decoding and leaves this empty, so the one test below serves
    // both a failed request and a decode that yields nothing.
    const Asset<Texture> cover =
        response.Ok() ? Texture::Decode(response.body, urlImagen) : Asset<Texture>();
    if (cover) {
      quadRenderer->GetMaterial()->texture = cover;
    } else {
      LogFailure("Error al descargar la imagen: {}", response.Describe());
    }
  }
};

}  // namespace brinko
