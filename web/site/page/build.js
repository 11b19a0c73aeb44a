// The build replaces this module with the names and sizes of the files the page downloads
// (web/hash-site.mjs); these stand for them in the staged site.
export const BUILD = {files: {}, sizes: {}};
