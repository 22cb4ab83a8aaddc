// SPDX-License-Identifier: MIT
// Making and writing the page's elements so that a step touches as little as it can.

export function element(tag, className, parent) {
  const made = document.createElement(tag);
  if (className)
    made.className = className;
  parent?.append(made);
  return made;
}

// Writes a text where it differs from the one shown, and says whether it did. The text node is
// kept and its characters changed, where the browser would lay out a new node anew.
export function showText(node, text) {
  if (node.textContent === text)
    return false;
  if (node.childNodes.length === 1 && node.firstChild.nodeType === Node.TEXT_NODE && text !== '')
    node.firstChild.data = text;
  else
    node.textContent = text;
  return true;
}

// Even an attribute set to the value it has makes the browser match its styles again.
export function showAttribute(node, name, value) {
  if (node.getAttribute(name) !== value)
    node.setAttribute(name, value);
}

export function showHidden(node, hidden) {
  if (node.hidden !== hidden)
    node.hidden = hidden;
}
