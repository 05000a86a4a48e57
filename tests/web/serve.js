// A static server for the page on 127.0.0.1: build-web/ at the top and, for the browser tests,
// the automation scripts of tests/ under /tests/ and files a test serves in their place (a
// hub.conf of its own, a script with its screenshot path filled in).
// Run: node serve.js PAGE_DIR PORT (prints "serving http://...").
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.conf': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png', '.svg': 'image/svg+xml',
};

// The file a request path names inside one of the served folders, or null.
function resolve(roots, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.split('/').includes('..')) return null;
  for (const [prefix, dir] of roots) {
    if (!decoded.startsWith(prefix)) continue;
    let rest = decoded.slice(prefix.length) || 'index.html';
    if (rest.endsWith('/')) rest += 'index.html';
    const file = path.join(dir, rest);
    if (file.startsWith(dir + path.sep) && fs.existsSync(file) && fs.statSync(file).isFile()) return file;
  }
  return null;
}

// `overrides` maps request paths to the text served for them (changed by the tests as they go).
function start(pageDir, port, { withScripts = true, overrides = new Map() } = {}) {
  const roots = [];
  if (withScripts) roots.push(['/tests/', path.resolve(__dirname, '..')]);
  roots.push(['/', path.resolve(pageDir)]);
  const server = http.createServer((request, response) => {
    const urlPath = request.url.split('?')[0];
    if (overrides.has(urlPath)) {
      response.writeHead(200, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-cache' });
      response.end(overrides.get(urlPath));
      return;
    }
    let file = resolve(roots, request.url);
    // Of the test folders, only the scripts are served.
    if (file && urlPath.startsWith('/tests/') && path.extname(file) !== '.txt') file = null;
    if (!file || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') return response.end();
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      server.overrides = overrides;
      done(server);
    });
  });
}

module.exports = { start };

if (require.main === module) {
  const [pageDir, port] = process.argv.slice(2);
  start(pageDir, Number(port || 8080), { withScripts: false }).then((server) => {
    console.log(`serving http://127.0.0.1:${server.address().port}/`);
  });
}
