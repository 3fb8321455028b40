// The program's online documentation page.
#pragma once

namespace Module1 {

// Opens the page in the default web browser: "/documentation" on the
// product's web site (the build setting ZEMBRIO_WEB_HOST).
void ShowhelpWWW();
// Opens the home page of the product's web site in the default web browser.
void ShowHomePage();

} // namespace Module1
